#!/bin/bash
# Checks the unlinked object module of show_constants: main is its one
# defined global symbol and printf its one undefined symbol, its read-only
# data are the two format strings, and the code leaves to the linker two
# calls of printf and references to two places in those data. Relocation
# types differ from one processor to the next (x86-64 refers to a string
# with one relocation, AArch64 with a pair), so only what they name is
# checked, and the check holds on every architecture.
#
#   object_module.sh NM READELF OBJCOPY OBJECT
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# = 4 ] || usage
nm=$1 readelf=$2 objcopy=$3 obj=$4
[ -f "$obj" ] || { echo "object_module.sh: no object module at $obj" >&2; exit 2; }

check "defined global symbols" "main T" "$("$nm" -g --defined-only --format=posix "$obj" | cut -d' ' -f1,2)"
check "undefined symbols" "printf U" "$("$nm" -u --format=posix "$obj" | cut -d' ' -f1,2)"

work_folder
work=$WORK
# Strings are aligned on some processors: runs of NUL bytes count as one.
"$objcopy" -O binary --only-section='.rodata*' "$obj" "$work/rodata" || exit 2
tr -s '\0' < "$work/rodata" > "$work/strings"
printf 'Nr of students: %%d\n\0max in value: %%d\n\0' > "$work/expected"
differ "read-only data" "$work/expected" "$work/strings"

# Each relocation of the code as "symbol addend section": the section that
# the symbol it names lies in (a section's own symbol names the section).
"$readelf" -SW "$obj" | sed -n 's/^ *\[ *\([0-9]*\)\] \([^ ]*\) .*/\1 \2/p' > "$work/sections"
"$readelf" -sW "$obj" | awk '$1 ~ /^[0-9]+:$/ && NF == 8 { print $8, $7 }' > "$work/symbols"
"$readelf" -rW "$obj" | awk '
    /^Relocation section/ { code = $3 ~ /^.\.rela?\.text/ }
    code && $1 ~ /^[0-9a-f]+$/ { print $5, $6 $7 }' > "$work/relocs"
awk 'FILENAME ~ /sections$/ { name[$1] = $2; is_section[$2] = 1; next }
     FILENAME ~ /symbols$/ { ndx[$1] = $2; next }
     { s = "?"
       if ($1 in is_section) s = $1
       else if ($1 in ndx) s = ndx[$1] in name ? name[ndx[$1]] : ndx[$1]    # or UND
       print $1, $2, s }' \
    "$work/sections" "$work/symbols" "$work/relocs" > "$work/targets"

check "relocations naming printf" 2 "$(awk '$1 == "printf"' "$work/targets" | wc -l)"
awk '$1 != "printf" && $3 !~ /^\.rodata/ {
         print "a relocation refers to " ($3 == "UND" ? "an undefined symbol" : $3) " (" $1 "): neither printf nor read-only data" }' \
    "$work/targets" > "$work/strays"
[ -s "$work/strays" ] && { cat "$work/strays"; failed=1; }
check "places in read-only data the code refers to" 2 \
    "$(awk '$3 ~ /^\.rodata/ { print $1, $2 }' "$work/targets" | sort -u | wc -l)"
exit "$failed"
