#!/bin/bash
# Checks that a page's layout, the block under "<!-- layout -->", lists
# every folder that holds a file of the tree, each at the start of a line as
# "FOLDER/", and no folder the tree lacks (one that holds only folders may
# stand there too; "FOLDER/*/" stands for each folder just under FOLDER/).
# The files are the tree's as lib.sh's tree_files gives them.
#
#   layout.sh PAGE SOURCE-DIR
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
page=$1 src=$2
files=$(tree_files "$src")
held=$(sed -n 's|^\(.*\)/[^/]*$|\1/|p' <<< "$files" | sort -u)
# The folders above those.
above=$(while read -r folder; do
    while [[ $folder == */*/ ]]; do folder=${folder%/*/}/; echo "$folder"; done
done <<< "$held" | sort -u)
block=$(marks "$page" layout) || { echo "$block"; exit 1; }
listed=$(cut -f2- <<< "$block" | awk '/^[^ ]/ { print $1 }' | sort -u)
# A line "FOLDER/*/" stands for each folder just under FOLDER/; one that
# stands for none is a folder the tree lacks.
listed=$(while IFS= read -r entry; do
    if [[ $entry == *'*'* ]]; then
        found=$(grep -x "$(sed 's/[].[\^$]/\\&/g; s/[*]/[^\/]*/g' <<< "$entry")" <<< "$held"$'\n'"$above")
        printf '%s\n' "${found:-$entry}"
    else
        printf '%s\n' "$entry"
    fi
done <<< "$listed" | sort -u)
comm -23 <(echo "$held") <(echo "$listed") | sed "s|^|$page: the layout leaves out |"
extra=$(comm -13 <(echo "$held") <(echo "$listed") | comm -23 - <(echo "$above"))
[ -z "$extra" ] || while IFS= read -r folder; do echo "$page: the layout lists a folder the tree lacks: $folder"; done <<< "$extra"
[ -z "$(comm -23 <(echo "$held") <(echo "$listed"))" ] && [ -z "$extra" ]
