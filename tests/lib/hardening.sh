#!/bin/bash
# Checks that ELF programs are hardened as Debian builds its own:
# position-independent (PIE), with their relocations bound at start-up
# (BIND_NOW) and then made read-only (RELRO), stripped of the .comment
# section and of notes the loader does not read; with --fortified they call
# the checked forms of printf and its kin (_FORTIFY_SOURCE), and with
# --compile-commands the compile command of each program's objects, from
# that compile_commands.json, holds Debian's hardening flags.
#
#   hardening.sh READELF [--fortified] [--compile-commands=FILE] -- FILE...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || usage
tool=$1
shift
fortified=0 commands=''
while [ $# -gt 0 ]; do
    case $1 in
        --fortified) fortified=1 ;;
        --compile-commands=*) commands=${1#--compile-commands=} ;;
        --) shift; break ;;
        *) echo "hardening.sh: unknown option $1" >&2; usage ;;
    esac
    shift
done
# An empty list is a fault of the caller (a list of programs that came out
# empty), never a pass.
[ $# -gt 0 ] || { echo "hardening.sh: no files to check" >&2; exit 2; }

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
    dynamic=$("$tool" -dW "$f")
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
done
exit "$failed"
