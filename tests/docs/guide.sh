#!/bin/bash
# Holds the facts the guide marks ("<!-- fact: NAME -->", read by
# lib/marks.sh) to the tree of SOURCE-DIR: the dialog rows' default wait, as
# dialog.sh sets it; the default preset's build folder; the default of each
# build option it names, as its option() gives it; and the scripts that
# stand alone, sourcing no shell library. A false fact names the guide's
# line, as does a fact that no check holds.
#
#   guide.sh GUIDE SOURCE-DIR
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
guide=$1 src=$2
# The default preset's build folder, the first binaryDir after its name.
hold "$guide" default-build "$(awk -F'"' '/"name": "default"/ { found = 1 } found && $2 == "binaryDir" { print $4; exit }' "$src/CMakePresets.json" | sed 's|^[$]{sourceDir}/||; s|$|/|')"
hold "$guide" dialog-wait "$(sed -n 's/^.* wait_s=\([0-9]*\)\( .*\)*$/\1/p' "$src/tests/lib/dialog.sh")"
for option in GRUNDER_WINDOWS GRUNDER_PACKAGE_TESTS GRUNDER_CLONE_TESTS; do
    hold "$guide" "$option" "$(cat "$src/CMakeLists.txt" "$src"/cmake/*.cmake "$src/tests/CMakeLists.txt" |
        sed -n "s/^ *option($option \"[^\"]*\" \([A-Z]*\))\$/\1/p")"
done
# The scripts that source no shell library (.ci/run, and every *.sh but the
# library), a folder of them all as "FOLDER/".
scripts=$(tree_files "$src" | grep -E '([.]sh|^[.]ci/run)$')
alone=$(while read -r script; do
    [ "$script" = release/shell.sh ] && continue
    grep -qE '^[.] .*/(shell|lib)[.]sh"$' "$src/$script" && echo "+ $(dirname "$script")/" || echo "- $script"
done <<< "$scripts" | LC_ALL=C sort -u | awk '
    { folder = $2; if ($1 == "-") { sub(/[^/]*$/, "", folder); alone[folder] = alone[folder] " " $2; n[folder]++ } else sourcing[folder] = 1 }
    END { for (f in alone) if (n[f] > 1 && !(f in sourcing)) print f; else { m = split(substr(alone[f], 2), s, " "); for (i = 1; i <= m; i++) print s[i] } }' | LC_ALL=C sort | paste -sd' ')
hold "$guide" standalone-scripts "$alone"
every_fact_held "$guide"
exit "$failed"
