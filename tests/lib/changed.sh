#!/bin/bash
# Makes COPY, the file SOURCE changed by a sed expression, for a bad run of
# a check on a known-bad copy, then runs COMMAND. A bad run on a copy the
# change left as it was would show nothing, so an expression that changes
# nothing stops it, with the status of a misuse.
#
#   changed.sh SOURCE COPY SED-EXPRESSION -- COMMAND...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
{ [ $# -ge 5 ] && [ "$4" = -- ]; } || usage
source=$1 copy=$2 expression=$3
shift 4
mkdir -p "$(dirname "$copy")" && sed "$expression" "$source" > "$copy" || exit 2
! cmp -s "$source" "$copy" || { echo "changed.sh: $expression changes nothing in $source" >&2; exit 2; }
exec "$@"
