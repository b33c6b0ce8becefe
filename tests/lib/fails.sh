#!/bin/bash
# Runs a test driver on a known-bad program: the driver must fail, with the
# status 1 of a failed check (or N, as for a misuse, which drivers end with
# status 2), and say why: each MESSAGE must stand somewhere in what it prints.
#
#   fails.sh [--status=N] MESSAGE... -- DRIVER-COMMAND...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
want=1
case ${1:-} in --status=*) want=${1#--status=}; shift ;; esac
messages=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    messages+=("$1")
    shift
done
{ [ $# -gt 1 ] && [ ${#messages[@]} -gt 0 ]; } || usage
shift
out=$("$@" 2>&1)
rc=$?
[ -z "$out" ] || printf '%s\n' "$out"
[ $rc = "$want" ] || { echo "fails.sh: the driver ended with status $rc, expected $want"; exit 1; }
for message in "${messages[@]}"; do
    # The whole message, line ends and all, as one piece of the output.
    [[ $out == *"$message"* ]] || { echo "fails.sh: the driver did not say: $message"; failed=1; }
done
exit "$failed"
