#!/bin/bash
# Runs a test driver on a known-bad program: the driver must fail, with the
# status 1 of a failed check (not 2, its status for a misuse), and say why:
# MESSAGE must stand somewhere in what it prints.
#
#   fails.sh MESSAGE -- DRIVER-COMMAND...
set -u
message=$1
shift
[ "$1" = -- ] && shift
out=$("$@" 2>&1)
rc=$?
printf '%s\n' "$out"
[ $rc = 1 ] || { echo "fails.sh: the driver ended with status $rc, expected 1"; exit 1; }
grep -qF -- "$message" <<< "$out" || { echo "fails.sh: the driver did not say: $message"; exit 1; }
