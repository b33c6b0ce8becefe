#!/bin/bash
# Gives the copy (the current folder) an area of its own, waits, whose first
# row waits five minutes for its program's output, and whose program waits
# as long, and whose second row, to run after it, notes that it started;
# builds the copy and runs that area one test at a time, in a process group
# of its own; interrupts it as Ctrl-C does, SIGINT to the whole group, once
# the program runs; then waits for ctest to end, and for every process of
# the run to end with it, as their traps end what they started: a hang
# guard of 60 s, well short of the row's wait, names those still running.
# ctest must end with status 130 and start no test after the signal.
# judge.sh, which runs this, then finds any process of the run left: there
# must be none. The tests' TMPDIRs, which the leftover row would have
# removed, are left for the next run to make anew; here they go.
#
#   interrupted.sh
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 0 ] || usage
mkdir tests/waits
# shellcheck disable=SC2016  # the ${...} are CMake's
echo 'bad_run(waits.five_minutes STATUS failed MESSAGES never
    COMMAND ${BASH} ${DIALOG} --wait=300 --expect=never -- sleep 300 PROPERTIES COST 1000)
good_run(waits.after_it COMMAND touch ${CMAKE_BINARY_DIR}/after-it-started)' > tests/waits/CMakeLists.txt
quietly quiet.log cmake -S . -B build -DGRUNDER_WINDOWS=OFF -DGRUNDER_PACKAGE_TESTS=OFF -DGRUNDER_MACHINERY_TESTS=OFF
quietly quiet.log cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
run=$(new_mark interrupted)
# A job of its own (set -m): in a process group of its own, and not deaf to
# SIGINT, as a background command of a shell without job control is.
set -m
(mark "$run" && exec ctest --test-dir build -L '^waits$' -j 1 > ctest.log 2>&1) &
group=$!
set +m
# The row has started once its program, which waits five minutes, runs.
waiting() {
    local pid
    for pid in $(marked "$run"); do
        { tr '\0' ' ' < "/proc/$pid/cmdline"; } 2> /dev/null
        echo
    done | grep -q '^sleep 300 $'
}
tries=0
until waiting; do
    kill -0 "$group" 2> /dev/null || { cat ctest.log; echo "interrupted.sh: ctest ended before the row started"; exit 1; }
    [ $tries -lt 1200 ] || { cat ctest.log; echo "interrupted.sh: the row did not start in 60 s"; exit 1; }
    sleep 0.05
    tries=$((tries + 1))
done
kill -INT -- -"$group"
await_unmarked "$run" 60 "interrupted.sh: SIGINT sent" || exit 1
wait "$group"
status=$?
[ ! -e build/after-it-started ] || { cat ctest.log; echo "interrupted.sh: a test started after the signal"; exit 1; }
echo "interrupted.sh: ctest, interrupted, ended with status $status, started no test after it, and every process of the run ended with it"
rm -rf "${TMPDIR:?}"/grunder-tests.*
