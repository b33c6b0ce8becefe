#!/bin/bash
# Runs a command, as a release or a test run is run, and judges what it left
# behind, whatever it says of itself. Once it has ended, each of these is a
# fault, named:
#   - a process of it still running (which is then ended);
#   - anything left in its TMPDIR (--tree=none, the default), but with
#     --tree=kept exactly one folder, which a failed release keeps (its
#     distcheck's tree), with every folder in it writable by its owner, so
#     that it can be removed;
#   - with --keeps=DIR: DIR changed in any file's bytes, mode or link, gone,
#     or come (and where it is as it was, the judge says so);
#   - with --replaces=DIR: no DIR;
#   - with either, a new neighbour of DIR named after it (DIR.old,
#     DIR-work).
# Passes the command's status on; after a fault, ends with status 3.
#
#   judge.sh [--keeps=DIR | --replaces=DIR] [--tree=kept|none] -- COMMAND...
#
# How it goes. The command runs with a TMPDIR of its own, a fresh folder of
# the judge's work folder, and is no longer told that the system's
# temporary folder is its own (GRUNDER_PRIVATE_TMP); every process it
# starts carries the judge's mark (a judge within a judge gives its
# processes both). It runs
# as a job of its own (set -m), in a process group of its own, so that a
# signal it sends to its group reaches no further, and in the background,
# so that a signal to the judge is handled at once: SIGINT, TERM or HUP ends
# every process of the mark, then the judge, with that signal's status.
# Otherwise the judge waits for it, then looks.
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
        *) unknown "$1" ;;
    esac
    shift
done
[ $# -gt 0 ] || usage
folder=${keeps:-$replaces}
work_folder
mkdir "$WORK/tmp" || exit 2
judge_mark=$(new_mark judge)
# What the judge starts to look carries no mark; a process that the judge
# has just ended may still be leaving its folder, so it is tried again.
# shellcheck disable=SC2317  # run at the end, by leave_work (release/shell.sh)
finish() {
    end_marked --quiet "$judge_mark"
    # A judge that fails for a fault, run with GRUNDER_KEEP_FAILED, keeps
    # what its command left, in its work folder.
    [ "${status:-0}" != 0 ] && [ -n "$keep_work" ] && return
    local tries=0
    while [ -e "$WORK/tmp" ] && [ "$tries" -lt 300 ]; do
        chmod -R u+w "$WORK/tmp" 2> /dev/null
        rm -rf "$WORK/tmp" 2> /dev/null
        [ -e "$WORK/tmp" ] || break
        sleep 0.1
        tries=$((tries + 1))
    done
}

# state DIR: every entry under DIR with its type, mode, size and link or
# checksum, or "absent".
state() {
    [ -e "$1" ] || { echo absent; return; }
    (cd "$1" && find . -printf '%P %y %m %s %l\n' | sort &&
        find . -type f -print0 | sort -z | xargs -0r sha256sum)
}
# beside DIR: the entries of DIR's folder named after it.
beside() {
    local parent name
    parent=$(dirname "$1") name=$(basename "$1")
    (cd "$parent" 2> /dev/null && find . -mindepth 1 -maxdepth 1 -name "$name?*" -printf '%P\n' | sort)
}
if [ -n "$folder" ]; then
    state "$folder" > "$WORK/before"
    beside "$folder" > "$WORK/beside"
fi

set -m
(mark "$judge_mark" && unset GRUNDER_PRIVATE_TMP && TMPDIR=$WORK/tmp exec "$@") &
set +m
for signal in INT:130 TERM:143 HUP:129; do
    # shellcheck disable=SC2064  # the signal and status are fixed here
    trap "trap '' INT TERM HUP; finish; trap - EXIT; rm -rf '$WORK'; exit ${signal#*:}" "${signal%:*}"
done
wait $!
status=$?

faults=0
fault() { echo "judge.sh: $*"; faults=1; }
# A process of it left running is named, then ended.
end_marked "$judge_mark" || fault "the command left processes running (above)"
if [ -n "$keeps" ]; then
    state "$keeps" > "$WORK/after"
    if cmp -s "$WORK/before" "$WORK/after"; then
        echo "judge.sh: $keeps is byte for byte as it was"
    elif [ "$(head -n 1 "$WORK/after")" = absent ]; then
        fault "$keeps is gone"
    else
        diff "$WORK/before" "$WORK/after" | grep '^[<>]' | head -n 20
        fault "$keeps is not as it was"
    fi
fi
if [ -n "$replaces" ] && [ ! -d "$replaces" ]; then
    fault "$replaces is not there"
fi
if [ -n "$folder" ]; then
    new=$(comm -13 "$WORK/beside" <(beside "$folder") | paste -sd' ')
    [ -z "$new" ] || fault "left beside $folder: $new"
fi
mapfile -t kept < <(find "$WORK/tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
if [ "$tree" = kept ]; then
    if [ ${#kept[@]} = 1 ] && [ -d "$WORK/tmp/${kept[0]}" ]; then
        # Kept to be looked at, then removed by its owner: rm -rf cannot
        # empty a folder its owner cannot write (a distcheck's tree is made
        # read-only while it builds).
        unwritable=$(cd "$WORK/tmp" && find "${kept[0]}" -type d ! -perm -u+w | sort | head -n 1)
        [ -z "$unwritable" ] ||
            fault "the folder a failed release keeps holds one its owner cannot write, which rm cannot remove: $unwritable"
    else
        fault "left in its TMPDIR [${kept[*]}], not the one folder a failed release keeps"
    fi
elif [ ${#kept[@]} -gt 0 ]; then
    fault "left in its TMPDIR: ${kept[*]}"
fi
[ $faults = 0 ] || exit 3
exit "$status"
