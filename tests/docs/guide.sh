#!/bin/bash
# Holds the facts the guide marks ("<!-- fact: NAME -->", read by
# lib/marks.sh) to the tree of SOURCE-DIR: the dialog rows' default wait, as
# dialog.sh sets it, and the default of each build option it names, as its
# option() gives it. A false fact names the guide's line.
#
#   guide.sh GUIDE SOURCE-DIR
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
guide=$1 src=$2
hold "$guide" dialog-wait "$(sed -n 's/^.* wait_s=\([0-9]*\)\( .*\)*$/\1/p' "$src/tests/lib/dialog.sh")"
for option in GRUNDER_WINDOWS GRUNDER_PACKAGE_TESTS GRUNDER_CLONE_TESTS; do
    hold "$guide" "$option" "$(cat "$src/CMakeLists.txt" "$src"/cmake/*.cmake "$src/tests/CMakeLists.txt" |
        sed -n "s/^ *option($option \"[^\"]*\" \([A-Z]*\))\$/\1/p")"
done
exit "$failed"
