#!/bin/bash
# Checks that every block of a page indented by four blanks stands under a
# mark that says what it is, as the marks' reader (lib/marks.sh) takes
# what stands under each: "<!-- procedure: NAME -->" (commands, which a
# test runs), "<!-- output: NAME -->" (what a procedure prints, which that
# test compares), "<!-- session -->", "<!-- layout -->"; and that each mark
# of a line of its own has something under it. A command that stands in no
# procedure would never run, and a procedure that lost a command to a line
# of prose would run without it: either is named by its line.
#
#   blocks.sh PAGE...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 1 ] || usage
for page in "$@"; do
    name=$(basename "$page")
    # The lines that stand under a mark of a line of its own, as the marks'
    # reader takes them; a mark with nothing under it is named.
    covered=$(marks --list "$page" | while IFS=$'\t' read -r line mark; do
        [ "$(sed -n "${line}p" "$page")" = "<!-- $mark -->" ] || continue
        if under=$(marks "$page" "$mark"); then
            cut -f1 <<< "$under"
        else
            echo "! $under"
        fi
    done)
    grep '^! ' <<< "$covered" | cut -c3- | grep . && failed=1
    awk -v page="$name" '
        NR == FNR { covered[$1] = 1; next }
        /^    / && !inblock {
            inblock = 1
            if (!(FNR in covered)) { print page ":" FNR ": a block that stands under no mark (<!-- procedure: NAME -->, or output, session, layout): " substr($0, 5); bad = 1 }
            next
        }
        /^    / { next }
        /^$/ { next }
        { inblock = 0 }
        END { exit bad }' <(grep -v '^! ' <<< "$covered") "$page" || failed=1
done
exit "$failed"
