#!/bin/bash
# Pipes a script of many calculations through arith_menu and prints how many
# calculations it makes per second. Not a test: run it by hand after a build.
#
#   bench/arith_menu.sh [PROGRAM] [CALCULATIONS]
set -eu
program=${1:-build/bin/arith_menu}
count=${2:-300000}
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Alternating sums and differences, three entries to a line, then the end.
awk -v n="$count" 'BEGIN { for (i = 0; i < n; i++) printf "%s %d %d\n", (i % 2 ? "-" : "+"), i, 7; print 0 }' > "$work/script"

start=$(date +%s%N)
# shellcheck disable=SC2002  # a pipe on purpose: how a driving program feeds it
cat "$work/script" | "$program" > "$work/out"
end=$(date +%s%N)

ns=$((end - start))
[ "$ns" -gt 0 ] || ns=1
printf '%d calculations in %d.%03d s: %d calculations per second, %d bytes out\n' \
    "$count" $((ns / 1000000000)) $((ns / 1000000 % 1000)) \
    $((count * 1000000000 / ns)) "$(wc -c < "$work/out")"
