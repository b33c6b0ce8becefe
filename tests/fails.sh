#!/bin/bash
# Runs a test driver on a known-bad program: the driver must fail, with the
# status 1 of a failed check (or N, as for a misuse, which drivers end with
# status 2), and say why: MESSAGE must stand somewhere in what it prints.
#
#   fails.sh [--status=N] MESSAGE -- DRIVER-COMMAND...
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"
want=1
case ${1:-} in --status=*) want=${1#--status=}; shift ;; esac
[ $# -ge 2 ] || usage
message=$1
shift
[ "$1" = -- ] && shift
[ $# -gt 0 ] || usage
out=$("$@" 2>&1)
rc=$?
[ -z "$out" ] || printf '%s\n' "$out"
[ $rc = "$want" ] || { echo "fails.sh: the driver ended with status $rc, expected $want"; exit 1; }
grep -qF -- "$message" <<< "$out" || { echo "fails.sh: the driver did not say: $message"; exit 1; }
