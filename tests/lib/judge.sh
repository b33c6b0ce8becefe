#!/bin/bash
# Runs a command, as a release or a test run is run, and judges what it left
# behind, whatever it says of itself: the command runs in a process group of
# its own (so that a signal it sends to its group reaches no further),
# with TMPDIR a fresh folder, which goes afterwards, and every process it
# starts carries that folder in its environment, as GRUNDER_JUDGED_N, N the
# judge's own (a judge within a judge gives its processes both marks). Once
# it has ended, each of these is a fault, named:
#   - a process of it still running (which is then ended);
#   - anything left in its TMPDIR (--tree=none, the default), but with
#     --tree=kept exactly one folder, which a failed release keeps (its
#     distcheck's tree);
#   - with --keeps=DIR: DIR changed in any file, mode or link, gone, or come;
#   - with --replaces=DIR: no DIR;
#   - with either, a new neighbour of DIR named after it (DIR.old, DIR-work).
# Passes the command's status on; after a fault, ends with status 3.
#
#   judge.sh [--keeps=DIR | --replaces=DIR] [--tree=kept|none] -- COMMAND...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
keeps='' replaces='' tree=none
while [ $# -gt 0 ]; do
    case $1 in
        --keeps=*) keeps=${1#--keeps=} ;;
        --replaces=*) replaces=${1#--replaces=} ;;
        --tree=kept | --tree=none) tree=${1#--tree=} ;;
        --) shift; break ;;
        *) usage ;;
    esac
    shift
done
[ $# -gt 0 ] || usage
folder=${keeps:-$replaces}
leftovers=$(cd "$(dirname "$0")/../../release" && pwd)/leftovers.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/judge.XXXXXX") || exit 2
mkdir "$work/tmp" || exit 2
# The folder goes at the end; a process that the judge has just ended may
# still be leaving, so it is tried again for a while.
trap 'for _ in 1 2 3 4 5 6 7 8 9 10; do chmod -R u+w "$work" 2> /dev/null; rm -rf "$work" 2> /dev/null; [ -e "$work" ] || break; sleep 0.2; done' EXIT
mark=GRUNDER_JUDGED_${work##*.}=$work/tmp

# state DIR: every entry under DIR with its type, mode, size and link or
# checksum, or "absent".
state() {
    [ -e "$1" ] || { echo absent; return; }
    (cd "$1" && find . -printf '%P %y %m %s %l\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum)
}
# beside DIR: the entries of DIR's folder named after it.
beside() {
    local parent name
    parent=$(dirname "$1") name=$(basename "$1")
    (cd "$parent" 2> /dev/null && find . -mindepth 1 -maxdepth 1 -name "$name?*" -printf '%P\n' | LC_ALL=C sort)
}
if [ -n "$folder" ]; then
    state "$folder" > "$work/before"
    beside "$folder" > "$work/beside"
fi

# A job of its own (set -m): in a process group of its own, and not deaf to
# SIGINT, as a background command of a shell without job control is. In the
# background, so that a signal to the judge is handled at once: the
# command, in its own group, does not get the signal, so its processes are
# ended here before the judge ends.
set -m
env "$mark" TMPDIR="$work/tmp" "$@" &
set +m
for signal in INT:130 TERM:143 HUP:129; do
    # shellcheck disable=SC2064  # the signal and status are fixed here
    trap "trap '' INT TERM HUP; bash '$leftovers' --quiet '$mark'; exit ${signal#*:}" "${signal%:*}"
done
wait $!
status=$?

faults=0
fault() { echo "judge.sh: $*"; faults=1; }
# A process of it left running is named, then ended.
left=$(bash "$leftovers" "$mark") || fault "the command left processes running (above)"
[ -z "$left" ] || printf '%s\n' "$left"
if [ -n "$keeps" ]; then
    state "$keeps" > "$work/after"
    if ! cmp -s "$work/before" "$work/after"; then
        if [ "$(head -n 1 "$work/after")" = absent ]; then
            fault "$keeps is gone"
        else
            diff "$work/before" "$work/after" | grep '^[<>]' | head -n 20
            fault "$keeps is not as it was"
        fi
    fi
fi
if [ -n "$replaces" ] && [ ! -d "$replaces" ]; then
    fault "$replaces is not there"
fi
if [ -n "$folder" ]; then
    new=$(LC_ALL=C comm -13 "$work/beside" <(beside "$folder") | paste -sd' ')
    [ -z "$new" ] || fault "left beside $folder: $new"
fi
mapfile -t kept < <(find "$work/tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)
if [ "$tree" = kept ]; then
    { [ ${#kept[@]} = 1 ] && [ -d "$work/tmp/${kept[0]}" ]; } ||
        fault "left in its TMPDIR [${kept[*]}], not the one folder a failed release keeps"
elif [ ${#kept[@]} -gt 0 ]; then
    fault "left in its TMPDIR: ${kept[*]}"
fi
[ $faults = 0 ] || exit 3
exit "$status"
