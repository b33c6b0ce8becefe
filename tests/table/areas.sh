#!/bin/bash
# Checks that each folder of tests/ defines tests in this build: its label
# selects at least one test but the build step. A folder whose tests a build
# leaves out reports them as skipped, with the reason, rather than none.
#
#   areas.sh CTEST BUILD-DIR TESTS-DIR
set -u
if [ $# != 3 ]; then
    echo "usage: areas.sh CTEST BUILD-DIR TESTS-DIR" >&2
    exit 2
fi
ctest=$1 build=$2 tests=$3
failed=0
for folder in "$tests"/*/; do
    area=$(basename "$folder")
    [ "$area" = lib ] && continue
    count=$("$ctest" --test-dir "$build" -N -L "^$area\$" | grep -cE '^ *Test +#[0-9]+: ' )
    # The build step comes with every selection.
    [ "$count" -gt 1 ] ||
        { echo "tests/$area/ defines no test in this build: a test it leaves out is reported as skipped, with the reason"; failed=1; }
done
exit $failed
