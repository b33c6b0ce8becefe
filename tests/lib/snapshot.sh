#!/bin/bash
# Prints a commit of the tracked files of a checkout as they stand, edits
# not yet committed among them, on top of its HEAD, without touching the
# checkout: it is made with an index of its own, so that snapshots made side
# by side do not wait on the checkout's index.
#
#   snapshot.sh SOURCE-DIR WORK-DIR
set -u
if [ $# != 2 ]; then
    echo "usage: snapshot.sh SOURCE-DIR WORK-DIR" >&2
    exit 2
fi
src=$1
index=$(git -C "$src" rev-parse --path-format=absolute --git-path index) || exit 2
mkdir -p "$2" && cp "$index" "$2/snapshot.index" || exit 2
export GIT_INDEX_FILE=$2/snapshot.index
export GIT_AUTHOR_NAME=snapshot GIT_AUTHOR_EMAIL=snapshot@invalid
export GIT_COMMITTER_NAME=snapshot GIT_COMMITTER_EMAIL=snapshot@invalid
git -C "$src" add -u && tree=$(git -C "$src" write-tree) || exit 2
git -C "$src" commit-tree -p HEAD -m "The tracked files as they stand" "$tree"
