#!/bin/bash
# Checks that the manual page, rendered as a terminal shows it, says in its
# PROGRAMS each program's description as it is written: the words of the
# declaration, its `code` shown as bold text is, each letter (å, ä, ö) as
# itself, in the declarations' order.
#
#   page.sh GROFF PAGE DESCRIPTIONS
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 3 ] || usage
groff=$1 page=$2 descriptions=$3
work_folder
# Lines wide enough that none breaks, no hyphens put in, no bold or
# underline: the words alone.
LC_ALL=C.UTF-8 "$groff" -man -Tutf8 -rLL=1000n -rHY=0 -P -cbou "$page" > "$WORK/page" 2> "$WORK/errors" ||
    { cat "$WORK/errors"; exit 1; }
awk '/^PROGRAMS$/ { on = 1; next }
     on && /^[A-Z]/ { exit }
     on && /^       [^ ]/ { if (name != "") print name "\t" text
         line = substr($0, 8); name = line; sub(/ .*/, "", name)
         text = line; sub(/^[^ ]+ */, "", text); next }
     on && /^              / { line = substr($0, 15); text = (text == "" ? line : text " " line) }
     END { if (name != "") print name "\t" text }' "$WORK/page" > "$WORK/rendered"
cut -f 1,2 "$descriptions" | tr -d '`' > "$WORK/written"
differ "the manual page's PROGRAMS, rendered, against the descriptions as written" "$WORK/written" "$WORK/rendered"
exit "$failed"
