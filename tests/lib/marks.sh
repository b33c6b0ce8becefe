#!/bin/bash
# Reads what a page says under a mark, for every check that holds a page to
# the tree and for the runner of its procedures; each line it prints is
# "LINE<tab>TEXT", LINE the page's own line number.
#
#   marks.sh PAGE MARK
#   marks.sh --list PAGE
#
# A mark is an HTML comment, "<!-- MARK -->", which a reader of the page
# does not see. On a line of its own, it marks what stands under it, after
# blank lines: a block indented by four blanks (TEXT without them, blank
# lines among them kept, up to the first line indented less), or a table
# (each row, up to the first line that is none). Within a line, followed
# by a code span, "<!-- fact: NAME -->`VALUE`", it marks a fact: TEXT is
# VALUE, and the prose around it can change freely; up to an end on the
# same line, "<!-- fact: NAME -->`A` and `B`<!-- /fact -->", TEXT is the
# code spans between, "A B". A page names each mark
# once; one it lacks, gives twice or gives nothing under, is named (status
# 1). --list prints "LINE<tab>MARK" for every mark of the page.
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
if [ "${1:-}" = --list ]; then
    [ $# = 2 ] || usage
    exec awk '{
        line = $0
        while (match(line, /<!-- [^>]* -->/)) {
            if (substr(line, RSTART - 1, 1) != "`") print NR "\t" substr(line, RSTART + 5, RLENGTH - 9)
            line = substr(line, RSTART + RLENGTH)
        }
    }' "$2"
fi
[ $# = 2 ] || usage
page=$1 mark=$2
file=$(basename "$page")
[ -f "$page" ] || { echo "marks.sh: no page $page"; exit 1; }
# What it read is printed at the end, and only if the mark is whole.
LC_ALL=C awk -v mark="<!-- $mark -->" -v file="$file" '
    function found(n) { count++; at = at " " n }
    $0 == mark { found(NR); block = NR; next }
    # A mark quoted in a code span (`<!-- … -->`) is the page talking of
    # marks, not one.
    index($0, mark) && substr($0, index($0, mark) - 1, 1) != "`" {
        found(NR)
        rest = substr($0, index($0, mark) + length(mark))
        if (index(rest, "<!-- /fact -->")) {
            # A span up to its end: its code spans, and between them words
            # of the prose.
            rest = substr(rest, 1, index(rest, "<!-- /fact -->") - 1); value = ""
            while (match(rest, /`[^`]*`/)) {
                value = value (value == "" ? "" : " ") substr(rest, RSTART + 1, RLENGTH - 2)
                rest = substr(rest, RSTART + RLENGTH)
            }
            if (value != "") out = NR "\t" value "\n"
            else bad = file ":" NR ": " mark " holds no `code span` before its <!-- /fact -->"
        } else if (match(rest, /^`[^`]*`/)) out = NR "\t" substr(rest, 2, RLENGTH - 2) "\n"
        else bad = file ":" NR ": " mark " is not followed by a `code span`, the fact it marks"
        kind = "fact"
        next
    }
    block && !started && /^$/ { next }
    block && !started { started = 1; kind = /^\|/ ? "table" : /^    / ? "block" : "none" }
    block && kind == "table" && /^\|/ { out = out NR "\t" $0 "\n"; next }
    block && kind == "block" && (/^    / || /^$/) {
        if ($0 == "") { blanks = blanks NR "\t\n"; next }
        out = out blanks NR "\t" substr($0, 5) "\n"; blanks = ""; next
    }
    block && started { block = 0 }
    END {
        if (count == 0) { print file ": no mark " mark; exit 1 }
        if (count > 1) { print file ": " mark " more than once, at lines" at; exit 1 }
        if (bad) { print bad; exit 1 }
        if (kind == "" || kind == "none") { print file ":" substr(at, 2) ": nothing under " mark; exit 1 }
        printf "%s", out
    }' "$page"
