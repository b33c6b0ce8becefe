#!/bin/bash
# Runs judge.sh on a command that leaves one fault of the kind CASE names,
# with WORK-DIR/folder, which holds one file, as the folder it judges.
#
#   judged.sh CASE WORK-DIR
#
# CASE is one of: changed, rewritten (the file's bytes changed, its size
# not), mode, gone, neighbour, work-neighbour, not-replaced, process,
# tmpdir, no-tree, read-only-tree; or signalled, where the judge, sent SIGTERM while its
# command runs, must end every process of it: judged.sh then says how the
# judge ended and whether anything of the command was left.
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
case=$1 work=$2
judge=$(dirname "$0")/../lib/judge.sh
# The file's mode is set, not left to the umask, so that the mode case
# changes it under any umask.
rm -rf "$work" && mkdir -p "$work/folder" && echo kept > "$work/folder/file" && chmod 0644 "$work/folder/file" || exit 2
folder=$work/folder
case $case in
    changed) exec bash "$judge" --keeps="$folder" -- touch "$folder/new" ;;
    rewritten) exec bash "$judge" --keeps="$folder" -- sh -c 'echo kapt > "$1"' sh "$folder/file" ;;
    mode) exec bash "$judge" --keeps="$folder" -- chmod 0600 "$folder/file" ;;
    gone) exec bash "$judge" --keeps="$folder" -- rm -r "$folder" ;;
    neighbour) exec bash "$judge" --replaces="$folder" -- mkdir "$folder.old" ;;
    work-neighbour) exec bash "$judge" --keeps="$folder" -- mkdir "$folder-work" ;;
    not-replaced) exec bash "$judge" --replaces="$folder" -- rm -r "$folder" ;;
    process) exec bash "$judge" -- bash -c 'sleep 60 & exit 0' ;;
    tmpdir) exec bash "$judge" -- bash -c 'touch "$TMPDIR/stray"' ;;
    no-tree) exec bash "$judge" --tree=kept -- true ;;
    read-only-tree) exec bash "$judge" --tree=kept -- bash -c 'mkdir -p "$TMPDIR/tree/sub" && chmod a-w "$TMPDIR/tree/sub"' ;;
    signalled)
        probe=$(new_mark probe)
        # (What the shells say of the processes the judge ends is no part of it.)
        bash "$judge" -- bash -c '. "$1" && mark "$2" && sleep 300 & wait' bash "$(dirname "$0")/../../release/shell.sh" "$probe" 2> /dev/null &
        judged=$!
        until [ -n "$(marked "$probe")" ]; do sleep 0.05; done
        kill -TERM "$judged"
        wait "$judged"
        status=$?
        left=$(marked "$probe")
        end_marked --quiet "$probe"
        echo "judge.sh, sent SIGTERM, ended with status $status${left:+ and left its command running}"
        ;;
    *) usage ;;
esac
