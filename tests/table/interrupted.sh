#!/bin/bash
# Runs the checks area of the copy (the current folder), built, in a process
# group of its own, and interrupts it as Ctrl-C does, SIGINT to the whole
# group, once the dialog row whose program waits five minutes has started;
# then waits for ctest to end, and for the processes of the run to end with
# it, as their traps end what they started: a hang guard of 60 s, well short
# of that program's wait, names those still running. judge.sh, which runs
# this, then finds any process of the run left: there must be none. The
# tests' own TMPDIR, which the row after the table would have removed, is
# left for the next run to make anew; here it goes.
#
#   interrupted.sh
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
quietly() {
    "$@" > quiet.log 2>&1 || { cat quiet.log; echo "interrupted.sh: $* failed"; exit 2; }
}
quietly cmake -S . -B build -DGRUNDER_WINDOWS=OFF -DGRUNDER_PACKAGE_TESTS=OFF
quietly cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# A job of its own (set -m): in a process group of its own, and not deaf to
# SIGINT, as a background command of a shell without job control is. One
# test at a time, so that the signal finds every shell of the run waiting,
# none starting a command: bash 5.2 can miss a SIGINT that comes as it
# forks a command substitution, and that child then spins with SIGCHLD
# blocked, never reaping its own (seen here about once in 900 shells
# interrupted at random), which would fail this row for a fault of bash.
set -m
GRUNDER_RUN=interrupted.$$ ctest --test-dir build -L '^checks$' -j 1 > ctest.log 2>&1 &
group=$!
set +m
# The row has started once its program, which waits five minutes, runs.
waiting() {
    local pid
    for pid in $(marked "GRUNDER_RUN=interrupted.$$"); do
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
await_unmarked "GRUNDER_RUN=interrupted.$$" 60 "interrupted.sh: SIGINT sent" || exit 1
wait "$group"
echo "interrupted.sh: ctest, interrupted, ended with status $?, and every process of the run with it"
rm -rf "${TMPDIR:?}"/grunder-tests.*
