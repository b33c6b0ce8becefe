#!/bin/bash
# Times what CI runs against the README's test command, in one run: each
# in a fresh clone of the last commit of SOURCE-DIR (this checkout unless
# given), the default workflow from an empty build folder, then
# `bash .ci/run` as CI runs it (as root, CI=true, no standard input). Prints
# the load as each began, each one's time, and their ratio. Not a test: run
# it by hand, as root, on a machine with nothing else running.
#
#   bench/ci.sh [SOURCE-DIR]
set -u
src=$(cd "${1:-$(dirname "$0")/..}" && pwd) || exit 2
[ "$(id -u)" = 0 ] || { echo "ci.sh: .ci/run installs packages, so it runs as root"; exit 2; }
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
now() { date +%s%N; }
load() { cut -d' ' -f1 /proc/loadavg; }
# timed NAME COMMAND...: runs COMMAND in a fresh clone, its output in
# NAME.log, and sets seconds to its time in tenths.
timed() {
    local name=$1 start end
    shift
    git clone -q "$src" "$work/$name" || exit 2
    printf '%s: load %s as it began\n' "$name" "$(load)"
    start=$(now)
    (cd "$work/$name" && "$@") < /dev/null > "$work/$name.log" 2>&1 ||
        { tail -20 "$work/$name.log"; echo "ci.sh: $name failed"; exit 1; }
    end=$(now)
    seconds=$(((end - start) / 100000000))
    printf '%s: %d.%d s\n' "$name" $((seconds / 10)) $((seconds % 10))
}
echo "$(nproc) processors"
timed default cmake --workflow --preset default
default=$seconds
timed ci env CI=true bash .ci/run
ci=$seconds
printf '.ci/run takes %d.%02d times as long as the default workflow\n' \
    $((ci / default)) $((ci * 100 / default % 100))
