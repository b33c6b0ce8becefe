#!/bin/bash
# Checks that the README shows what a release holds as release/contents
# states it: the first cells of the table under "<!-- release contents -->"
# are the artefacts it names, in its order, V standing for the version.
#
#   contents.sh README SOURCE-DIR
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
readme=$1 src=$2
table=$(bash "$(dirname "$0")/../lib/marks.sh" "$readme" 'release contents') || { echo "$table"; exit 1; }
shown=$(cut -f2- <<< "$table" | awk '/^\| `/ { cell = $2; gsub(/`/, "", cell); gsub(/V/, "@VERSION@", cell); print cell }' FS=' *[|] *' | paste -sd' ')
stated=$(bash "$src/release/check_folder.sh" --names "$src" @VERSION@ | paste -sd' ') || { echo "$stated"; exit 1; }
[ "$shown" = "$stated" ] ||
    { echo "$readme shows a release of [$shown], release/contents states [$stated]"; exit 1; }
