#!/bin/bash
# Runs a command with TMPDIR a fresh folder of the system's temporary folder,
# outside any git checkout, where a release puts its distcheck, and removes
# that folder afterwards, whatever was left in it: a failed release keeps
# its distcheck's tree there. Passes the command's status on.
#
#   outside.sh -- COMMAND...
set -u
if [ $# -lt 2 ] || [ "$1" != -- ]; then
    echo "usage: outside.sh -- COMMAND..." >&2
    exit 2
fi
shift
tmp=$(mktemp -d "${TMPDIR:-/tmp}/grunder-tests.XXXXXX") || exit 2
trap 'chmod -R u+w "$tmp" && rm -rf "$tmp"' EXIT
TMPDIR=$tmp "$@"
