#!/bin/bash
# Runs a command that must leave a folder as it was, as a failed release
# must leave the last good one: passes on the command's output and status,
# but if DIR is not byte for byte what it was before, says what changed and
# ends with status 3.
#
#   keeps.sh DIR -- COMMAND...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
{ [ $# -ge 3 ] && [ "$2" = -- ]; } || usage
dir=$1
shift 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
[ -d "$dir" ] && cp -a "$dir" "$work/before"
"$@"
rc=$?
if [ -d "$dir" ] || [ -d "$work/before" ]; then
    if ! diff -r "$work/before" "$dir" > "$work/diff" 2>&1; then
        cat "$work/diff"
        echo "keeps.sh: $dir is not as it was"
        exit 3
    fi
fi
exit "$rc"
