#!/bin/bash
# Runs a command and judges how it ends: with the status expected (1, a
# failed check, unless --status says another; 0 for a run that must pass)
# and saying each MESSAGE, which must stand whole, line ends and all, in
# what it prints. A failure says what is wrong first, each line after the
# row's place, then shows what the command printed; a pass shows that
# alone.
#
#   fails.sh [--row=PLACE] [--status=N] [MESSAGE...] -- COMMAND...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
row='fails.sh: ' want=1
while [ $# -gt 0 ]; do
    case $1 in
        --row=*) row="${1#--row=}: " ;;
        --status=*) want=${1#--status=} ;;
        *) break ;;
    esac
    shift
done
messages=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    messages+=("$1")
    shift
done
{ [ $# -gt 1 ] && { [ ${#messages[@]} -gt 0 ] || [ "$want" = 0 ]; }; } || usage
shift
# A run that must pass is the test's own command, and keeps its work folder
# when it fails, as GRUNDER_KEEP_FAILED asks; a bad run fails on purpose.
[ "$want" != 0 ] || [ -z "$keep_work" ] || export GRUNDER_KEEP_FAILED=$keep_work
out=$("$@" 2>&1)
rc=$?
wrong=()
[ $rc = "$want" ] || wrong+=("the command ended with status $rc, expected $want")
for message in "${messages[@]}"; do
    [[ $out == *"$message"* ]] || wrong+=("the command did not say: $message")
done
if [ ${#wrong[@]} -gt 0 ]; then
    for line in "${wrong[@]}"; do printf '%s%s\n' "$row" "$line"; done
    echo "--- what it printed:"
fi
[ -z "$out" ] || printf '%s\n' "$out"
[ ${#wrong[@]} = 0 ]
