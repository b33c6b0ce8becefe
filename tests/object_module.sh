#!/bin/bash
# Checks the unlinked object module of show_constants: main is its one
# defined global symbol and printf its one undefined symbol, the two format
# strings sit in read-only data, and the calls and string references are
# relocations left to the linker.
#
#   object_module.sh NM READELF OBJCOPY OBJECT
set -u
nm=$1 readelf=$2 objcopy=$3 obj=$4
. "$(dirname "$0")/check.sh"

check "defined global symbols" "main T" "$("$nm" -g --defined-only --format=posix "$obj" | cut -d' ' -f1,2)"
check "undefined symbols" "printf U" "$("$nm" -u --format=posix "$obj" | cut -d' ' -f1,2)"

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
"$objcopy" -O binary --only-section='.rodata*' "$obj" "$work/rodata" || exit 2
printf 'Nr of students: %%d\n\0max in value: %%d\n\0' > "$work/expected"
if ! cmp -s "$work/expected" "$work/rodata"; then
    echo "read-only data differ:"; od -An -c "$work/rodata"
    failed=1
fi

relocs=$("$readelf" -rW "$obj" | sed -n '/\.rela\.text/,/^$/p')
check "relocations of the printf calls" 2 "$(grep -c ' printf - 4$' <<< "$relocs")"
check "relocations of the strings" 2 "$(grep -c -E ' (\.LC[0-9]+|\.rodata[.a-z0-9]*|\.L\.str[.0-9]*) [-+] ' <<< "$relocs")"
exit $failed
