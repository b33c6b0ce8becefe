#!/bin/bash
# Makes a Wine prefix as the Windows tests do (tests/windows/wine.sh, the
# same limits), TIMES times in a row, on a machine loaded with four times
# as many busy jobs as it has processors, and prints how long each set-up
# took and how many failed. Not a test: run it by hand after a build.
#
#   bench/wine_prefix.sh [TIMES] [JOBS-PER-PROCESSOR]
set -u
times=${1:-5} per=${2:-4}
wine=$(dirname "$0")/../tests/windows/wine.sh
work=$(mktemp -d)
jobs=$(($(nproc) * per))
trap 'kill "${load[@]}" 2> /dev/null; rm -rf "$work"' EXIT
load=()
for _ in $(seq "$jobs"); do
    (while :; do :; done) &
    load+=($!)
done
failed=0
for i in $(seq "$times"); do
    start=$(date +%s%N)
    if bash "$wine" --within=120 --tries=2 /usr/lib/wine/wine64 /usr/lib/wine/wineserver "$work/prefix" -- wineboot -i 2> "$work/log"; then
        result=made
    else
        result=FAILED failed=$((failed + 1))
    fi
    end=$(date +%s%N)
    printf 'set-up %d of %d, with %d busy jobs on %d processors: %s in %d.%01d s\n' \
        "$i" "$times" "$jobs" "$(nproc)" "$result" $(((end - start) / 1000000000)) $(((end - start) / 100000000 % 10))
    grep 'wine.sh:' "$work/log"
    rm -rf "$work/prefix"
done
echo "$failed of $times set-ups failed"
