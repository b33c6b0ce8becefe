#!/bin/bash
# Names and ends every process left with NAME=VALUE in its environment: a
# command marks the processes it starts so (a release, a distcheck, a test
# run; Wine's with their WINEPREFIX), and they inherit the mark whatever
# session or process group they move to. Each is named on a line, then
# ended: TERM, and KILL for any still there a second later, until none is
# left. Ends with status 1 if there was one, so that a check of leftovers
# fails on it; with --quiet it names none and ends with status 0.
#
#   leftovers.sh [--quiet] NAME=VALUE
set -u
quiet=0 args=("$@")
[ "${1:-}" = --quiet ] && { quiet=1; shift; }
if [ $# != 1 ] || [[ $1 != [A-Za-z_]*=* ]]; then
    echo "usage: leftovers.sh [--quiet] NAME=VALUE" >&2
    exit 2
fi
mark=$1 name=${1%%=*}
# This script and what it starts must not carry the mark themselves.
if [ -n "${!name+set}" ]; then
    exec env -u "$name" bash "$0" "${args[@]}"
fi
# The processes with the mark: one grep reads every environment it may.
marked() {
    grep -lsxzF -- "$mark" /proc/[0-9]*/environ | sed 's|^/proc/\([0-9]*\)/environ$|\1|'
}
mapfile -t pids < <(marked)
[ ${#pids[@]} = 0 ] && exit 0
# One that was just ending when it was read (a loaded machine gives it time)
# is gone a moment later: it was not left.
sleep 0.2
mapfile -t pids < <(marked)
[ ${#pids[@]} = 0 ] && exit 0
if [ $quiet = 0 ]; then
    for pid in "${pids[@]}"; do
        echo "left running with $mark: $pid $({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2> /dev/null)"
    done
fi
signal=TERM tries=0
while [ ${#pids[@]} -gt 0 ] && [ $tries -lt 300 ]; do
    kill -"$signal" "${pids[@]}" 2> /dev/null
    sleep 0.1
    tries=$((tries + 1))
    [ $tries -ge 10 ] && signal=KILL
    mapfile -t pids < <(marked)
done
[ $quiet = 1 ] && exit 0
exit 1
