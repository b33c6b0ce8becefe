#!/bin/bash
# Checks that every block of a page indented by four blanks stands under a
# mark that says what it is: "<!-- procedure: NAME -->" (commands, which a
# test runs), "<!-- output: NAME -->" (what a procedure prints, which that
# test compares), "<!-- session -->" or "<!-- layout -->"; and that each
# mark has its block. A command that stands in no procedure would never
# run, and a procedure that lost a command to a line of prose would run
# without it: either is named by its line.
#
#   blocks.sh PAGE...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 1 ] || usage
for page in "$@"; do
    awk -v page="$(basename "$page")" '
        /^<!-- (procedure|output): [a-z0-9-]+ -->$/ || /^<!-- (session|layout) -->$/ {
            if (mark) { print page ":" marked ": " mark " has no block under it"; bad = 1 }
            mark = $0; marked = NR; inblock = 0; next
        }
        /^    / && !inblock {
            inblock = 1
            if (!mark) { print page ":" NR ": a block that stands under no mark (<!-- procedure: NAME -->, or output, session, layout): " substr($0, 5); bad = 1 }
            mark = ""; next
        }
        /^    / { next }
        /^$/ { next }
        { inblock = 0; if (mark) { print page ":" marked ": " mark " has no block under it"; bad = 1; mark = "" } }
        END { if (mark) { print page ":" marked ": " mark " has no block under it"; bad = 1 } exit bad }' "$page" || failed=1
done
exit "$failed"
