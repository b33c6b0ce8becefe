#!/bin/bash
# Runs judge.sh on a command that leaves one fault of the kind CASE names,
# with WORK-DIR/folder, which holds one file, as the folder it judges.
#
#   judged.sh CASE WORK-DIR
#
# CASE is one of: changed, mode, gone, neighbour, not-replaced, process,
# tmpdir, no-tree.
set -u
[ $# = 2 ] || { echo "usage: judged.sh CASE WORK-DIR" >&2; exit 2; }
case=$1 work=$2
judge=$(dirname "$0")/../lib/judge.sh
rm -rf "$work" && mkdir -p "$work/folder" && echo kept > "$work/folder/file" || exit 2
folder=$work/folder
case $case in
    changed) exec bash "$judge" --keeps="$folder" -- touch "$folder/new" ;;
    mode) exec bash "$judge" --keeps="$folder" -- chmod 0600 "$folder/file" ;;
    gone) exec bash "$judge" --keeps="$folder" -- rm -r "$folder" ;;
    neighbour) exec bash "$judge" --replaces="$folder" -- mkdir "$folder.old" ;;
    not-replaced) exec bash "$judge" --replaces="$folder" -- rm -r "$folder" ;;
    process) exec bash "$judge" -- bash -c 'sleep 60 & exit 0' ;;
    tmpdir) exec bash "$judge" -- bash -c 'touch "$TMPDIR/stray"' ;;
    no-tree) exec bash "$judge" --tree=kept -- true ;;
    *) echo "judged.sh: unknown case $case" >&2; exit 2 ;;
esac
