#!/bin/bash
# Checks how executables are linked: they need no shared library beyond the
# ones named, and an ELF program is also position-independent (PIE), with its
# relocations bound at start-up (BIND_NOW) and then made read-only (RELRO).
#
#   imports.sh elf|pe TOOL ALLOWED-LIBRARIES -- FILE...
# elf: TOOL is readelf; the NEEDED entries, the flags and the segments are checked;
# pe:  TOOL is objdump and the imported DLLs are checked.
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"
[ $# -ge 3 ] || usage
kind=$1 tool=$2 allowed=" $3 "
shift 3
[ "$1" = -- ] && shift
# An empty list is a fault of the caller (a list of programs that came out
# empty), never a pass.
[ $# -gt 0 ] || { echo "imports.sh: no files to check" >&2; exit 2; }
for f in "$@"; do
    case $kind in
        elf)
            dynamic=$("$tool" -dW "$f")
            libs=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<< "$dynamic")
            grep -qE '\(FLAGS_1\).* PIE( |$)' <<< "$dynamic" || { echo "$f: not a position-independent executable"; failed=1; }
            grep -qE '\(FLAGS\).* BIND_NOW( |$)' <<< "$dynamic" || { echo "$f: not bound at start-up (no BIND_NOW)"; failed=1; }
            "$tool" -lW "$f" | grep -q GNU_RELRO || { echo "$f: no read-only relocations (no GNU_RELRO)"; failed=1; }
            ;;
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
exit "$failed"
