#!/bin/bash
# Leaves the last release in DIR as a crash between the two renames of a
# release's last step leaves it, in DIR.old and no DIR, then runs COMMAND,
# a release, which must put it back.
#
#   crashed.sh DIR COMMAND...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# -ge 2 ] || usage
mv "$1" "$1.old" || exit 2
shift
exec "$@"
