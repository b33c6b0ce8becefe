#!/bin/bash
# Checks that executables need no shared library beyond the ones named.
#
#   imports.sh elf|pe TOOL ALLOWED-LIBRARIES -- FILE...
# elf: TOOL is readelf and the NEEDED entries are checked;
# pe:  TOOL is objdump and the imported DLLs are checked.
set -u
kind=$1 tool=$2 allowed=" $3 "
shift 3
[ "$1" = -- ] && shift
failed=0
for f in "$@"; do
    case $kind in
        elf) libs=$("$tool" -dW "$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p') ;;
        pe) libs=$("$tool" -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p') ;;
    esac
    [ -n "$libs" ] || { echo "$f: no libraries found at all"; failed=1; }
    for lib in $libs; do
        case $allowed in
            *" $lib "*) ;;
            *) echo "$f: needs $lib"; failed=1 ;;
        esac
    done
done
exit $failed
