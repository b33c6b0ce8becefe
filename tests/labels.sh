#!/bin/bash
# Checks that each label of a test table selects the tests of its own area
# and only those: every test carries, as its one label, the name of the
# AREA.cmake file that defines it, and a test defined outside an area has
# no label. Where a test is defined comes from ctest itself.
#
#   labels.sh CMAKE CTEST BUILD-DIR
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"
[ $# = 3 ] || usage
cmake=$1 ctest=$2 build=$3
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
"$ctest" --test-dir "$build" --show-only=json-v1 > "$work/json" || exit 2
"$cmake" -DJSON="$work/json" -DOUT="$work/table" -P "$(dirname "$0")/../cmake/test_labels.cmake" || exit 2
[ -s "$work/table" ] || { echo "no tests in $build"; exit 1; }
while IFS=$'\t' read -r name area labels; do
    check "labels of $name, defined in ${area:-no area}${area:+.cmake}" "$area" "$labels"
done < "$work/table"
exit "$failed"
