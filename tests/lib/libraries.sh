#!/bin/bash
# Checks that executables need no shared library beyond the ones named: the
# NEEDED entries of an ELF program, the imported DLLs of a Windows one.
#
#   libraries.sh elf|pe TOOL ALLOWED-LIBRARIES -- FILE...
# elf: TOOL is readelf; pe: TOOL is objdump. ALLOWED-LIBRARIES is one
# argument, the names separated by blanks.
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
{ [ $# -ge 4 ] && [ "$4" = -- ]; } || usage
kind=$1 tool=$2 allowed=" $3 "
shift 4
# An empty list is a fault of the caller (a list of programs that came out
# empty), never a pass.
[ $# -gt 0 ] || { echo "libraries.sh: no files to check" >&2; exit 2; }
for f in "$@"; do
    case $kind in
        elf) libs=$(needed_by "$tool" "$f") ;;
        pe) libs=$("$tool" -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p') ;;
        *) echo "libraries.sh: unknown kind $kind" >&2; usage ;;
    esac
    [ -n "$libs" ] || { echo "$f: no libraries found at all"; failed=1; }
    for lib in $libs; do
        case $allowed in
            *" $lib "*) ;;
            *) echo "$f: needs $lib"; failed=1 ;;
        esac
    done
done
exit "$failed"
