#!/bin/bash
# Checks the README's table of programs against the programs' declarations:
# the table that starts with a "| Program |" row has one row for each
# program, whose second cell is its description word for word, and no row
# for a program that nothing declares.
#
#   described.sh README DESCRIPTIONS
#
# DESCRIPTIONS has one line for each program: its name, a tab, its
# description (the build writes it, as packaging/descriptions.txt).
set -u
# shellcheck source=../lib/shell.sh
. "$(dirname "$0")/../lib/shell.sh"
[ $# = 2 ] || usage
readme=$1 descriptions=$2
# The rows of the table: the name in the first cell, without its
# backticks, a tab, the second cell.
rows=$(awk -F ' [|] ' '/^[|] Program [|]/ { table = 1; next }
    table && !/^[|]/ { exit }
    table && /^[|] `/ { name = $1; sub(/^[|] `/, "", name); sub(/`$/, "", name); print name "\t" $2 }' "$readme")
[ -n "$rows" ] || { echo "$readme has no table of programs (a row \"| Program | ...\")"; exit 1; }
failed=0
while IFS=$'\t' read -r name description; do
    said=$(awk -F '\t' -v name="$name" '$1 == name { print $2; found = 1 } END { exit !found }' <<< "$rows") ||
        { echo "$readme has no row for $name: | \`$name\` | $description | ..."; failed=1; continue; }
    [ "$said" = "$description" ] ||
        { echo "$readme says of $name [$said], its declaration in CMakeLists.txt [$description]"; failed=1; }
done < "$descriptions"
while IFS=$'\t' read -r name _; do
    grep -q "^$name"$'\t' "$descriptions" ||
        { echo "$readme has a row for $name, which no console_program() declares"; failed=1; }
done <<< "$rows"
exit $failed
