#!/bin/bash
# Checks that the README shows what a release holds as release/contents
# states it: the first cells of the table under "<!-- release contents -->"
# are the artefacts it names for the version, in its order.
#
#   contents.sh README SOURCE-DIR VERSION
set -u
if [ $# != 3 ]; then
    echo "usage: contents.sh README SOURCE-DIR VERSION" >&2
    exit 2
fi
readme=$1 src=$2 version=$3
shown=$(awk '/^<!-- release contents -->$/ { on = 1; next }
    on && /^\| `/ { cell = $2; gsub(/`/, "", cell); print cell; seen = 1; next }
    on && seen && !/^\|/ { exit }' FS=' *[|] *' "$readme" | paste -sd' ')
stated=$(bash "$src/release/check_folder.sh" --names "$src" "$version" | paste -sd' ') || { echo "$stated"; exit 1; }
[ "$shown" = "$stated" ] ||
    { echo "$readme shows a release of [$shown], release/contents states [$stated]"; exit 1; }
