#!/bin/bash
# Runs COMMAND, a release, in a process group of its own, and once its
# distcheck builds (its compilers run) sends SIGNAL to that whole group, as
# Ctrl-C sends SIGINT to a terminal's foreground group and a system that
# stops a job sends SIGTERM to it; then waits for the release to end: for
# every process it started, as the command itself (cmake's workflow) may
# end first, while the release ends the rest (a hang guard of 60 s names
# any left). The release must say that it was interrupted and that the
# release folder is as it was (judge.sh, which runs this, looks at the
# folder, processes and TMPDIR).
#
#   interrupt.sh SIGNAL COMMAND...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 2 ] || usage
signal=$1
shift
work_folder
log=$WORK/log
run=$(new_mark interrupt)
# A job of its own (set -m): in a process group of its own, and not deaf to
# SIGINT, as a background command of a shell without job control is.
set -m
(mark "$run" && exec "$@" > "$log" 2>&1) &
group=$!
set +m
waited=0
until compgen -G "${TMPDIR:-/tmp}/*-distcheck.*/build.log" > /dev/null; do
    kill -0 "$group" 2> /dev/null || { cat "$log"; echo "interrupt.sh: the release ended before its distcheck built"; exit 1; }
    [ $waited -lt 3000 ] || { cat "$log"; echo "interrupt.sh: no distcheck built in 600 s"; kill -KILL -- -"$group"; exit 1; }
    sleep 0.2
    waited=$((waited + 1))
done
kill -s "$signal" -- -"$group"
wait "$group"
status=$?
await_unmarked "$run" 60 "interrupt.sh: SIG$signal sent to the release" || { cat "$log"; exit 1; }
cat "$log"
echo "interrupt.sh: the release, sent SIG$signal, ended with status $status"
grep -qE "^release: interrupted \(SIG$signal\); .*/build/release is as it was$" "$log" ||
    { echo "interrupt.sh: the release did not say that it was interrupted and build/release is as it was"; exit 1; }
