#!/bin/bash
# Checks that each heading of a Markdown page stands in it once, so that a
# reader, and a link to a heading, find one place.
#
#   headings.sh PAGE...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# -ge 1 ] || usage
failed=0
for page in "$@"; do
    twice=$(grep -n '^#' "$page" | sort -t: -k2 | awk -F: '{ n[$2]++; at[$2] = at[$2] " " $1 } END { for (h in n) if (n[h] > 1) print h " (lines" at[h] ")" }')
    [ -z "$twice" ] || { echo "$page has these headings more than once:"; echo "$twice"; failed=1; }
done
exit $failed
