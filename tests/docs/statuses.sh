#!/bin/bash
# Checks that a page names every status of the test table as
# cmake/testing.cmake sets it: the table under "<!-- statuses -->" has a
# row "| `NAME` | NUMBER | ..." for each set(STATUS_NAME NUMBER) of the
# file, and no other.
#
#   statuses.sh PAGE TESTING-CMAKE
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
page=$1 testing=$2
set_in=$(sed -n 's/^set(STATUS_\([a-z_]*\) \([0-9]*\))$/\1 \2/p' "$testing" | sort)
[ -n "$set_in" ] || { echo "$testing sets no status (set(STATUS_NAME NUMBER))"; exit 1; }
table=$(marks "$page" statuses) || { echo "$table"; exit 1; }
given=$(cut -f2- <<< "$table" | awk '/^\| `/ { line = $0; sub(/^\| `/, "", line); name = line; sub(/`.*/, "", name)
        number = line; sub(/^[^|]*\| */, "", number); sub(/ .*/, "", number)
        print name, number }' | sort)
if [ "$set_in" != "$given" ]; then
    echo "$page:$(head -n 1 <<< "$table" | cut -f1): the statuses differ from those $testing sets:"
    diff <(echo "$set_in") <(echo "$given") | sed -n 's/^< /  set: /p; s/^> /  on the page: /p'
    exit 1
fi
