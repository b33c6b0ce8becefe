#!/bin/bash
# Run after every test of the table: finds what the tests left in their own
# TMPDIR, which each test is given (tests/CMakeLists.txt) and which must be
# empty by now, and removes it, so that the next run starts clean; CTest
# gives it as its TMPDIR, and the system's as GRUNDER_SYSTEM_TMPDIR. Under CI,
# on a machine of its own, it also finds what is new in the system's
# temporary folder since the test build listed it (BEFORE), as left by a
# tool that ignores TMPDIR; elsewhere, and inside a release's distcheck,
# other programs write there too, and that is not looked at.
#
#   temporary.sh BEFORE
set -u
if [ $# != 1 ] || [ -z "${GRUNDER_SYSTEM_TMPDIR:-}" ] || [ -z "${TMPDIR:-}" ]; then
    echo "usage: temporary.sh BEFORE, run by ctest" >&2
    exit 2
fi
before=$1 system=$GRUNDER_SYSTEM_TMPDIR tests=$TMPDIR
failed=0
if [ -d "$tests" ]; then
    left=$(find "$tests" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | paste -sd' ')
    if [ -n "$left" ]; then
        echo "left in the tests' TMPDIR, $tests: $left"
        echo "what they hold, up to three levels down:"
        (cd "$tests" && find . -mindepth 1 -maxdepth 3 | LC_ALL=C sort | head -n 40)
        failed=1
    fi
    chmod -R u+w "$tests" && rm -rf "$tests"
fi
if [ "${CI:-}" = true ] && [ -z "${GRUNDER_DISTCHECK:-}" ] && [ -f "$before" ]; then
    new=$(find "$system" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort |
          LC_ALL=C comm -13 "$before" - | grep -vxF "$(basename "$tests")" | paste -sd' ')
    if [ -n "$new" ]; then
        echo "new in the system's temporary folder, $system, since the tests began: $new"
        failed=1
    fi
fi
rm -f "$before"
exit $failed
