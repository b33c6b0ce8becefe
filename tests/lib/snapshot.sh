#!/bin/bash
# Makes CLONE-DIR a scratch clone of a checkout, on a branch "scratch" whose
# one new commit holds the tracked files as they stand in the checkout,
# edits not yet committed among them, on top of its HEAD. Nothing is written
# into the checkout's repository: the clone reads its objects (--shared),
# and the new ones go to the clone's own store, through an index of its own.
# The new commit's author time is a day before its committer time, as an
# amended commit's differ, so that nothing can take the one for the other.
# Commits made in the clone have an author of its own, whoever runs this
# and whatever git knows of them.
#
#   snapshot.sh SOURCE-DIR CLONE-DIR
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
src=$1 clone=$2
rm -rf "$clone"
git clone -q --shared --no-checkout "$src" "$clone" || exit 2
index=$(git -C "$src" rev-parse --path-format=absolute --git-path index) &&
    objects=$(git -C "$src" rev-parse --path-format=absolute --git-path objects) || exit 2
cp "$index" "$clone/.git/snapshot.index" || exit 2
commit=$(
    export GIT_INDEX_FILE=$clone/.git/snapshot.index GIT_OBJECT_DIRECTORY=$clone/.git/objects
    export GIT_ALTERNATE_OBJECT_DIRECTORIES=$objects
    export GIT_AUTHOR_NAME=snapshot GIT_AUTHOR_EMAIL=snapshot@invalid
    export GIT_COMMITTER_NAME=snapshot GIT_COMMITTER_EMAIL=snapshot@invalid
    now=$(date +%s)
    export GIT_COMMITTER_DATE="$now +0000" GIT_AUTHOR_DATE="$((now - 86400)) +0000"
    git -C "$src" add -u && tree=$(git -C "$src" write-tree) &&
        git -C "$src" commit-tree -p HEAD -m "The tracked files as they stand" "$tree"
) || exit 2
rm -f "$clone/.git/snapshot.index"
git -C "$clone" checkout -q -b scratch "$commit" || exit 2
git -C "$clone" config user.name scratch && git -C "$clone" config user.email scratch@invalid
