#!/bin/bash
# Holds one fact a page marks ("<!-- fact: NAME -->") to what COMMAND
# prints of the tree, its words joined by single blanks: a false fact names
# the page's line.
#
#   fact.sh PAGE NAME -- COMMAND...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
{ [ $# -ge 4 ] && [ "$3" = -- ]; } || usage
page=$1 name=$2
shift 3
actual=$("$@") || { printf '%s\n' "$actual"; echo "fact.sh: $* failed"; exit 1; }
# shellcheck disable=SC2086  # the words, one by one
hold "$page" "$name" "$(set -f && echo $actual)"
exit "$failed"
