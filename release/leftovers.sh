#!/bin/bash
# Checks that no process of a Wine prefix is left: none has PREFIX as the
# WINEPREFIX of its environment. Those that are left are named, then ended,
# so that a failure leaves nothing running either.
#
#   leftovers.sh PREFIX
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 1 ] || usage
prefix=$1
left=()
for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = $$ ] && continue
    # A process may end, or not be readable: the shell's own redirection
    # says so, hence the braces.
    { tr '\0' '\n' < "$environ"; } 2> /dev/null | grep -qxF "WINEPREFIX=$prefix" && left+=("$pid")
done
[ ${#left[@]} = 0 ] && exit 0
for pid in "${left[@]}"; do
    echo "left running with WINEPREFIX=$prefix: $pid $({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2> /dev/null)"
done
kill -KILL "${left[@]}" 2> /dev/null
exit 1
