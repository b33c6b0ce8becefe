#!/bin/bash
# Checks that ELF files were built for the machine a build was asked for, so
# that a cross build that quietly compiled for the build machine fails.
#
#   machine.sh READELF MACHINE -- FILE...
# MACHINE is as readelf -h names it ("AArch64", "Advanced Micro Devices X86-64").
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || usage
readelf=$1 machine=$2
shift 2
[ "${1:-}" = -- ] && shift
{ [ -n "$machine" ] && [ $# -gt 0 ]; } || usage
for f in "$@"; do
    check "machine of $f" "$machine" "$("$readelf" -h "$f" | sed -n 's/^ *Machine: *//p')"
done
exit "$failed"
