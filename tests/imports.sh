#!/bin/bash
# Checks how executables are linked: they need no shared library beyond the
# ones named, and an ELF program is hardened as Debian builds its own:
# position-independent (PIE), with its relocations bound at start-up
# (BIND_NOW) and then made read-only (RELRO), stripped of the .comment
# section and of notes the loader does not read; with --fortified it calls
# the checked forms of printf and its kin (_FORTIFY_SOURCE), and with
# --compile-commands the compile command of each program's objects, from
# that compile_commands.json, holds Debian's hardening flags.
#
#   imports.sh elf|pe TOOL ALLOWED-LIBRARIES [--fortified] [--compile-commands=FILE] -- FILE...
# elf: TOOL is readelf; the NEEDED entries, the flags, the segments, the
#      sections and the imported symbols are checked;
# pe:  TOOL is objdump and the imported DLLs are checked.
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"
[ $# -ge 3 ] || usage
kind=$1 tool=$2 allowed=" $3 "
shift 3
fortified=0 commands=''
while [ $# -gt 0 ]; do
    case $1 in
        --fortified) fortified=1 ;;
        --compile-commands=*) commands=${1#--compile-commands=} ;;
        --) shift; break ;;
        *) echo "imports.sh: unknown option $1" >&2; usage ;;
    esac
    shift
done
# An empty list is a fault of the caller (a list of programs that came out
# empty), never a pass.
[ $# -gt 0 ] || { echo "imports.sh: no files to check" >&2; exit 2; }

# The functions glibc has checked forms of (__NAME_chk) that a C program
# most often calls.
unchecked='printf fprintf sprintf snprintf vprintf vfprintf vsprintf vsnprintf
    memcpy memmove memset strcpy strncpy strcat strncat stpcpy fgets gets read'
# The notes that the loader reads: the ABI of the C library and the
# properties of the code (IBT, shadow stack, BTI).
notes=' .note.ABI-tag .note.gnu.property '
# The flags of dpkg-buildflags with hardening=+all that only the compile
# command shows; -fstack-protector-strong leaves a trace only where a
# function needed a canary.
flags='-fstack-protector-strong -Wformat -Werror=format-security'
[ $fortified = 1 ] && flags+=' -D_FORTIFY_SOURCE=2'

for f in "$@"; do
    case $kind in
        elf)
            dynamic=$("$tool" -dW "$f")
            libs=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<< "$dynamic")
            grep -qE '\(FLAGS_1\).* PIE( |$)' <<< "$dynamic" || { echo "$f: not a position-independent executable"; failed=1; }
            grep -qE '\(FLAGS\).* BIND_NOW( |$)' <<< "$dynamic" || { echo "$f: not bound at start-up (no BIND_NOW)"; failed=1; }
            "$tool" -lW "$f" | grep -q GNU_RELRO || { echo "$f: no read-only relocations (no GNU_RELRO)"; failed=1; }
            for section in $("$tool" -SW "$f" | sed -n 's/^ *\[ *[0-9]*\] \(\.comment\|\.note[^ ]*\) .*/\1/p'); do
                case $section in
                    .comment) echo "$f: has a .comment section (not stripped)"; failed=1 ;;
                    *) [[ $notes = *" $section "* ]] ||
                           { echo "$f: has a $section section, which the loader does not read"; failed=1; } ;;
                esac
            done
            if [ $fortified = 1 ]; then
                imported=$("$tool" --dyn-syms -W "$f" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
                for fn in $unchecked; do
                    grep -qx "$fn" <<< "$imported" && { echo "$f: calls $fn unchecked (no _FORTIFY_SOURCE)"; failed=1; }
                done
                grep -qE '^__[a-z0-9_]+_chk$' <<< "$imported" || { echo "$f: calls no checked function (no _FORTIFY_SOURCE)"; failed=1; }
            fi
            if [ -n "$commands" ]; then
                compiles=$(grep -F -- "-o CMakeFiles/$(basename "$f").dir/" "$commands")
                [ -n "$compiles" ] || { echo "$f: no compile command in $commands"; failed=1; }
                while IFS= read -r compile; do
                    for flag in $flags; do
                        [[ " ${compile//\"/ } " = *" $flag "* ]] || { echo "$f: compiled without $flag"; failed=1; }
                    done
                done <<< "$compiles"
            fi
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
