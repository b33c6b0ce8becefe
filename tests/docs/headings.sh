#!/bin/bash
# Checks that each heading of a Markdown file stands in it once, so that a
# reader, and a link to a heading, find one place.
#
#   headings.sh FILE
set -u
# shellcheck source=../lib/shell.sh
. "$(dirname "$0")/../lib/shell.sh"
[ $# = 1 ] || usage
twice=$(grep -n '^#' "$1" | sort -t: -k2 | awk -F: '{ n[$2]++; at[$2] = at[$2] " " $1 } END { for (h in n) if (n[h] > 1) print h " (lines" at[h] ")" }')
[ -z "$twice" ] || { echo "$1 has these headings more than once:"; echo "$twice"; exit 1; }
