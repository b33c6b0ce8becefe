#!/bin/bash
# Runs a command in a scratch copy of this project: its files, without
# build folders or git's, writable whatever the source's modes, in DIR made
# anew; the command runs there and its status is passed on. The bad runs of
# the test table change one thing in such a copy and watch the table fail.
#
#   scratch.sh SOURCE-DIR DIR -- COMMAND...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
{ [ $# -ge 4 ] && [ "$3" = -- ]; } || usage
src=$1 dir=$2
shift 3
rm -rf "$dir" && mkdir -p "$dir" || exit 2
tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$dir" -xf - || exit 2
chmod -R u+w "$dir"
cd "$dir" && "$@"
