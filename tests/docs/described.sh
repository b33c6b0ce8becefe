#!/bin/bash
# Checks the README's table of programs against the programs' declarations:
# the table that starts with a "| Program |" row has one row for each
# program, whose second cell is its description word for word and whose
# third names its deliverables, where the default preset's build folder,
# build/, holds them; and no row for a program that nothing declares.
#
#   described.sh README DESCRIPTIONS
#
# DESCRIPTIONS has one line for each program: its name, its description and
# its deliverables in the build folder, blank-separated, each field after a
# tab (the build writes it, as packaging/descriptions.txt).
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
readme=$1 descriptions=$2
# The rows of the table: the name in the first cell, without its
# backticks, then the second and third cells, a tab before each.
rows=$(awk -F ' [|] ' '/^[|] Program [|]/ { table = 1; next }
    table && !/^[|]/ { exit }
    table && /^[|] `/ { name = $1; sub(/^[|] `/, "", name); sub(/`$/, "", name)
        third = $3; sub(/ [|]$/, "", third); print name "\t" $2 "\t" third }' "$readme")
[ -n "$rows" ] || { echo "$readme has no table of programs (a row \"| Program | ...\")"; exit 1; }
while IFS=$'\t' read -r name description deliverables; do
    read -ra files <<< "$deliverables"
    # shellcheck disable=SC2016  # the backticks are the README's
    wanted=$(printf '`build/%s`, ' "${files[@]}") && wanted=${wanted%, }
    said=$(awk -F '\t' -v name="$name" '$1 == name { print $2 "\t" $3; found = 1 } END { exit !found }' <<< "$rows") ||
        { echo "$readme has no row for $name: | \`$name\` | $description | $wanted |"; failed=1; continue; }
    check "$readme: what the row of $name says, against its declaration in CMakeLists.txt" "$description" "${said%%$'\t'*}"
    check "$readme: the deliverables of $name, against where the build puts them" "$wanted" "${said#*$'\t'}"
done < "$descriptions"
while IFS=$'\t' read -r name _; do
    grep -q "^$name"$'\t' "$descriptions" ||
        { echo "$readme has a row for $name, which no console_program() declares"; failed=1; }
done <<< "$rows"
exit "$failed"
