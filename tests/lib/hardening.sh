#!/bin/bash
# Checks that ELF programs are hardened as Debian builds its own:
# position-independent (PIE), with their relocations bound at start-up
# (BIND_NOW) and then made read-only (RELRO), stripped of the .comment
# section and of notes the loader does not read; with --fortified=LIBC they
# call no function unchecked that LIBC, the C library they link, has a
# checked form of (__NAME_chk, which _FORTIFY_SOURCE calls instead): as
# Debian's hardening-check judges, a program with nothing to fortify, one
# that prints with puts alone, is fortified; and with --compile-commands the
# compile command of each program's objects, from that compile_commands.json,
# holds Debian's hardening flags, -D_FORTIFY_SOURCE=2 with --fortified.
#
#   hardening.sh READELF [--fortified=LIBC] [--compile-commands=FILE] -- FILE...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || usage
tool=$1
shift
libc='' commands=''
while [ $# -gt 0 ]; do
    case $1 in
        --fortified=*) libc=${1#--fortified=} ;;
        --compile-commands=*) commands=${1#--compile-commands=} ;;
        --) shift; break ;;
        *) unknown "$1" ;;
    esac
    shift
done
# An empty list is a fault of the caller (a list of programs that came out
# empty), never a pass.
[ $# -gt 0 ] || { echo "hardening.sh: no files to check" >&2; exit 2; }

# The functions the C library has checked forms of, __NAME_chk: NAME.
if [ -n "$libc" ]; then
    checkable=$("$tool" --dyn-syms -W "$libc" |
        awk '$7 != "UND" { sub(/@.*/, "", $8); if ($8 ~ /^__[a-z0-9_]+_chk$/) print substr($8, 3, length($8) - 6) }' | sort -u)
    [ -n "$checkable" ] || { echo "hardening.sh: $libc has no checked functions: is it the C library?" >&2; exit 2; }
fi
# The notes that the loader reads: the ABI of the C library and the
# properties of the code (IBT, shadow stack, BTI).
notes=' .note.ABI-tag .note.gnu.property '
# The flags of dpkg-buildflags with hardening=+all that only the compile
# command shows; -fstack-protector-strong leaves a trace only where a
# function needed a canary.
flags='-fstack-protector-strong -Wformat -Werror=format-security'
[ -n "$libc" ] && flags+=' -D_FORTIFY_SOURCE=2'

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
    if [ -n "$libc" ]; then
        for fn in $("$tool" --dyn-syms -W "$f" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u |
                    comm -12 - <(echo "$checkable")); do
            echo "$f: calls $fn unchecked (no _FORTIFY_SOURCE)"
            failed=1
        done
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
