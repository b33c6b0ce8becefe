#!/bin/bash
# Checks that a page gives every keyword of every form of the test table:
# the table under "<!-- forms -->" has a row for each function of
# cmake/testing.cmake that parses keywords (cmake_parse_arguments), whose
# first cell, `form(...)`, holds each keyword the function parses, in
# capitals, and no other word in capitals; and no row for a form the file
# does not define.
#
#   forms.sh PAGE TESTING-CMAKE
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
page=$1 testing=$2
# "FORM KEYWORD..." for each form, its keywords sorted.
parsed=$(awk '
    /^function\(/ { name = $0; sub(/^function\(/, "", name); sub(/[ )].*/, "", name) }
    /cmake_parse_arguments\(PARSE_ARGV/ {
        line = $0; words = ""
        while (match(line, /"[^"]*"/)) {
            list = substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, RSTART + RLENGTH)
            gsub(/;/, " ", list); words = words " " list
        }
        print name words
    }
    /^function\((missing_tool|left_out) / { print name }' "$testing" |
    while read -r form words; do
        # shellcheck disable=SC2086  # the words, one by one
        echo "$form $(printf '%s\n' $words | sort | paste -sd' ')"
    done | sort)
table=$(marks "$page" forms) || { echo "$table"; exit 1; }
given=$(cut -f2- <<< "$table" | awk '/^\| `/ { cell = $0; sub(/^\| `/, "", cell); sub(/` \|.*/, "", cell)
        form = cell; sub(/\(.*/, "", form); words = ""
        rest = cell
        while (match(rest, /[A-Z][A-Z_]+/)) { words = words " " substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH) }
        print form words }' |
    while read -r form words; do
        # shellcheck disable=SC2086  # the words, one by one
        echo "$form $(printf '%s\n' $words | sort -u | paste -sd' ')"
    done | sort)
[ -n "$given" ] || { echo "$page has no table of forms (under a line <!-- forms -->)"; exit 1; }
if [ "$parsed" != "$given" ]; then
    echo "$page gives other forms or keywords than $testing parses:"
    diff <(echo "$parsed") <(echo "$given") | sed -n 's/^< /  parsed: /p; s/^> /  on the page: /p'
    exit 1
fi
