#!/bin/bash
# Runs .ci/workflows.sh on the fixture project lanes, whose configure notes
# in a file beside it when it starts and ends and what its /tmp holds, then
# says what the log shows: which workflows ran side by side, and whether
# each lane had a /tmp of its own. The project lies in a folder of /tmp,
# beside a file it includes, as a checkout in /tmp holds files its fixtures
# use: a lane's /tmp of its own keeps that folder where it is. Its build
# folders lie beside it too, named through the presets' macros and what
# they inherit: default and other run side by side only if each is read.
#
#   lanes.sh WORKFLOWS BUILD-DIR
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
workflows=$1 build=$2
rm -rf "$build" && mkdir -p "$build" || exit 2
TMPDIR=/tmp work_folder
cp -R "$(dirname "$0")/fixtures/workflows/lanes" "$WORK/project" && echo 'set(BESIDE beside)' > "$WORK/beside.cmake" || exit 2
bash "$workflows" "$WORK/project" > "$build/workflows.log" 2>&1 ||
    { cat "$build/workflows.log"; exit 1; }
log=$WORK/log
# Ran side by side: both began before either ended.
before_end=$(grep -v inventory "$log" | sed '/^end /q' | grep -c '^start ')
echo "workflows begun before the first ended: $before_end"
grep -v inventory "$log" | grep '^end ' | sort
# The release, in the lane of default, comes after it: the lane's two
# configures, one after the other, whenever the other lane's ends.
echo "the lane of default: $(grep -E '^(start default$|end default:)' "$log" | cut -d' ' -f1 | paste -sd' ')"
# The default workflow, the lane's first, under the umask it states.
echo "the default workflow's umask: $(sed -n 's/^umask default: //p' "$log" | head -n 1)"
