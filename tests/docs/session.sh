#!/bin/bash
# Checks that a session shown in the documentation is what the calculator
# prints: the README's block under "<!-- session -->", or the last example
# (.EX to .EE) of the manual page, its roff escapes read. In a session the
# user's answers stand after the prompts, each ended by Enter: they are
# found by running the program on the answers found so far, without a
# clock, until its output and the answers make up the session exactly; the
# program must then end with status 0.
#
#   session.sh readme|manual FILE -- PROGRAM...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
{ [ $# -ge 4 ] && [ "$3" = -- ]; } || usage
kind=$1 file=$2
shift 3
work_folder
# shellcheck disable=SC2153  # WORK is work_folder's (release/shell.sh)
work=$WORK
case $kind in
    readme)
        # A page without the mark shows no session (below).
        if block=$(marks "$file" session); then
            cut -f2- <<< "$block" > "$work/session"
        else
            : > "$work/session"
        fi ;;
    manual)
        # The last example, .EX to .EE; one that no .EE ends would take the
        # rest of the page for the session's last answers.
        awk '/^\.EX$/ { n++; block[n] = ""; on = 1; next }
             /^\.EE$/ { on = 0; next }
             on { block[n] = block[n] $0 "\n" }
             END { if (on) exit 1; printf "%s", block[n] }' "$file" > "$work/example" ||
            { echo "$file: an example (.EX) that no .EE ends"; exit 1; }
        sed '1{/^\$ /d}' "$work/example" |
            sed -e 's/\\\[:o\]/ö/g' -e 's/\\\[:a\]/ä/g' -e 's/\\\[oa\]/å/g' -e 's/\\-/-/g' -e 's/\\e/\\/g' > "$work/session" ;;
    *) usage ;;
esac
[ -s "$work/session" ] || { echo "$file shows no session"; exit 1; }
session=$(cat "$work/session"; printf x) && session=${session%x}

# Walks the session against the program's output for the answers so far:
# prints "more ANSWER" for the next answer to give it, "done", or "differs
# OFFSET" where the session parts from what the program prints.
walk() {
    local output=$1 i=0 j=0 n=0 answered=$2 rest line
    while :; do
        while [ $i -lt ${#session} ] && [ $j -lt ${#output} ] && [ "${session:i:1}" = "${output:j:1}" ]; do
            i=$((i + 1)) j=$((j + 1))
        done
        [ $i = ${#session} ] && [ $j = ${#output} ] && { echo "done"; return; }
        # What stands here in the session is an answer, up to its line end.
        rest=${session:i}
        [[ $rest == *$'\n'* ]] || { echo "differs $i"; return; }
        line=${rest%%$'\n'*}
        if [ $n -lt "$answered" ]; then
            [ "$line" = "${answers[n]}" ] || { echo "differs $i"; return; }
            n=$((n + 1)) i=$((i + ${#line} + 1))
        elif [ $j = ${#output} ]; then
            echo "more $line"
            return
        else
            echo "differs $i"
            return
        fi
    done
}
answers=()
while :; do
    printf '%s\n' "${answers[@]}" > "$work/in"
    [ ${#answers[@]} -gt 0 ] || : > "$work/in"
    "$@" < "$work/in" > "$work/out" 2> /dev/null
    status=$?
    output=$(cat "$work/out"; printf x) && output=${output%x}
    verdict=$(walk "$output" ${#answers[@]})
    case $verdict in
        done) break ;;
        more\ *)
            answers+=("${verdict#more }")
            [ ${#answers[@]} -le 100 ] || { echo "$file: more than 100 answers in its session"; exit 1; } ;;
        differs\ *)
            at=${verdict#differs }
            echo "$file: its session parts at offset $at (line $(line_at "$work/session" "$at")) from what the program prints for the answers" \
                "[$(printf '%s ' "${answers[@]}")]: \"$(piece "$work/session" "$at")\""
            exit 1 ;;
    esac
done
[ "$status" = 0 ] || { echo "$file: the program ended its session with status $status, not 0"; exit 1; }
