#!/bin/bash
# Run after every test of the table: finds what each test left in its own
# TMPDIR, a folder of the tests' folder GRUNDER_TESTS_TMPDIR named after it
# (tests/CMakeLists.txt), which must be empty by now, names the test, and
# removes the whole folder, so that the next run starts clean. A work folder
# kept on purpose, by a failing test run with GRUNDER_KEEP_FAILED set (its
# name ends in .kept), is named and kept. When the system's temporary
# folder, GRUNDER_SYSTEM_TMPDIR, is this run's own, as GRUNDER_PRIVATE_TMP
# says (CI's workflows give each a /tmp of its own, as root, in a mount
# namespace, and say so), it also finds what is new there since the test
# build listed it (BEFORE), as left by a tool that ignores TMPDIR; elsewhere
# other programs write there too, and it is not looked at.
#
#   temporary.sh BEFORE
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
{ [ $# = 1 ] && [ -n "${GRUNDER_SYSTEM_TMPDIR:-}" ] && [ -n "${GRUNDER_TESTS_TMPDIR:-}" ]; } || usage
before=$1 system=$GRUNDER_SYSTEM_TMPDIR tests=$GRUNDER_TESTS_TMPDIR
# It removes the table's own folder alone (see tests/lib/build.cmake).
[[ ${tests##*/} =~ ^grunder-tests[.][0-9a-f]+$ ]] ||
    { echo "temporary.sh: GRUNDER_TESTS_TMPDIR, $tests, is no folder grunder-tests.TAG of the table's own: it is left as it is"; exit 1; }
kept=()
if [ -d "$tests" ]; then
    # Each entry left in a test's TMPDIR, as "TEST/ENTRY", one find for all.
    mapfile -t left < <(find "$tests" -mindepth 2 -maxdepth 2 -printf '%P\n' | sort)
    declare -A by_test=()
    for entry in "${left[@]}"; do
        if [ -n "$keep_work" ] && [[ $entry == *.kept ]]; then
            kept+=("$tests/$entry")
        else
            by_test[${entry%%/*}]+=" ${entry#*/}"
        fi
    done
    for test in $(printf '%s\n' "${!by_test[@]}" | sort); do
        echo "left in the TMPDIR of $test, $tests/$test:${by_test[$test]}"
        (cd "$tests/$test" && find . -mindepth 1 -maxdepth 2 -printf '%P\n' | sort | head -n 20)
        failed=1
    done
    stray=$(find "$tests" -mindepth 1 -maxdepth 1 ! -type d -printf '%f\n' | sort | paste -sd' ')
    [ -z "$stray" ] || { echo "left in the tests' folder $tests, in no test's TMPDIR: $stray"; failed=1; }
    if [ ${#kept[@]} = 0 ]; then
        chmod -R u+w "$tests" && rm -rf "$tests"
    else
        printf 'kept, as GRUNDER_KEEP_FAILED asks: %s\n' "${kept[@]}"
    fi
fi
if [ -n "${GRUNDER_PRIVATE_TMP:-}" ] && [ "$system" -ef "$GRUNDER_PRIVATE_TMP" ] && [ -f "$before" ]; then
    new=$(find "$system" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort |
          comm -13 "$before" - | grep -vxF "$(basename "$tests")" | paste -sd' ')
    if [ -n "$new" ]; then
        echo "new in the system's temporary folder, $system, since the tests began: $new"
        failed=1
    fi
fi
rm -f "$before"
exit $failed
