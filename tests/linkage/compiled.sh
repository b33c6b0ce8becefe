#!/bin/bash
# Checks that each source was compiled by COMPILER: its command in the
# build's compile commands (compile_commands.json) starts with it.
#
#   compiled.sh COMPILER COMPILE-COMMANDS SOURCE...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 3 ] || usage
compiler=$1 commands=$2
shift 2
# Each entry's file and the first word of its command, a tab between.
entries=$(awk '/^ *"command": "/ { sub(/^ *"command": "/, ""); split($0, w, " "); command = w[1] }
    /^ *"file": "/ { sub(/^ *"file": "/, ""); sub(/",?$/, ""); print $0 "\t" command }' "$commands")
for source in "$@"; do
    used=$(awk -F '\t' -v source="/$source" 'substr($1, length($1) - length(source) + 1) == source { print $2 }' <<< "$entries")
    [ -n "$used" ] || { echo "$source: no compile command in $commands"; failed=1; continue; }
    while IFS= read -r one; do
        check "the compiler of $source" "$compiler" "$one"
    done <<< "$used"
done
exit "$failed"
