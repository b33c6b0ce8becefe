#!/bin/bash
# Checks the labels of a build's tests, as CTest sees them: every test but
# the build step carries a label (ctest -LE . selects exactly the tests
# without one, and -FA . keeps it from adding the fixtures they need); and
# the label of each area selects exactly the tests of that area's folder,
# so that ctest -L AREA runs that area and no other's. A test defined
# outside the folders of tests/, or run from a working folder outside its
# own (CTest labels a test by the folder it runs in), has none; a label
# given to tests of other folders selects more than its area.
#
#   labelled.sh CTEST BUILD-DIR
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
CTEST=$1 build=$2
failed=0
while read -r name; do
    [ "$name" = build ] && continue
    echo "$name has no label: define it in a folder of tests/, and run it in that folder (no WORKING_DIRECTORY elsewhere)"
    failed=1
done < <(tests_of "$build" -LE . -FA .)
for folder in "$build"/tests/*/; do
    [ -f "$folder/CTestTestfile.cmake" ] || continue
    area=$(basename "$folder")
    extra=$(LC_ALL=C comm -13 <(tests_of "$folder") <(tests_of "$build" -L "^$area\$" -FA .))
    [ -z "$extra" ] || { echo "the label $area selects tests of other areas too: $(paste -sd' ' <<< "$extra")"; failed=1; }
done
exit $failed
