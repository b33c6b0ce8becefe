# shellcheck shell=bash
# shellcheck disable=SC2034  # failed is read by the scripts that source this
# The library of the check scripts, which source it.
#
# The tools whose output the scripts read (readelf, objdump, cmp, ls) speak
# the language of the locale: the scripts and what they start read and
# compare them in the C locale, whatever the caller's, and count in bytes.
export LC_ALL=C
#
# The shell library of every script, which says how a script says its
# usage, ends on a signal, marks its processes and keeps its work folder.
# shellcheck source=../../release/shell.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../release/shell.sh"
#
# A test's TMPDIR is a folder of its own, which the test build makes; a
# check script makes it itself when a run has no test build (ctest
# --test-dir on one area).
[ -z "${TMPDIR:-}" ] || [ -d "$TMPDIR" ] || mkdir -p "$TMPDIR"
#
# check WHAT EXPECTED ACTUAL reports a mismatch and sets failed, so that a
# script reports every mismatch before it exits. differ WHAT EXPECTED-FILE
# ACTUAL-FILE does the same for two files of bytes: its first line names the
# offset where they part, then a diff of their lines shows the change.
failed=0
check() {
    if [ "$2" != "$3" ]; then
        printf '%s: expected [%s], got [%s]\n' "$1" "$2" "$3"
        failed=1
    fi
}

# marks PAGE MARK, marks --list PAGE: what a page says under a mark, read by
# marks.sh, the one reader of the pages' marks. tree_files SOURCE-DIR: the
# files of the tree, one path a line: those git tracks, or, in a tree that
# is no checkout of its own (an unpacked archive, which holds just those; a
# scratch copy) or where git is missing, every file but the build folders'
# and git's.
GRUNDER_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
marks() {
    bash "$GRUNDER_LIB/marks.sh" "$@"
}
tree_files() {
    local top
    top=$(command -v git > /dev/null && git -C "$1" rev-parse --show-toplevel 2> /dev/null)
    if [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$(cd "$1" && pwd -P)" ]; then
        git -C "$1" ls-files
    else
        (cd "$1" && find . \( -path './build*' -o -path ./.git \) -prune -o -type f -printf '%P\n')
    fi
}

# hold PAGE NAME ACTUAL: the fact NAME that PAGE marks
# ("<!-- fact: NAME -->", read by marks.sh) says ACTUAL, what the tree
# does; or the page's place is named, "PAGE:LINE: fact NAME: the page says
# [...], the tree [...]", and failed is set. The prose around a fact is
# not looked at. every_fact_held PAGE [NAME...]: each fact PAGE marks was
# held, or is one of the NAMEs, which checks elsewhere hold; one that no
# check holds names its line.
held=" "
hold() {
    local read
    held+="$2 "
    if ! read=$(marks "$1" "fact: $2"); then
        echo "$read"
        failed=1
        return
    fi
    [ "${read#*$'\t'}" = "$3" ] && return
    echo "$(basename "$1"):${read%%$'\t'*}: fact $2: the page says [${read#*$'\t'}], the tree [$3]"
    failed=1
}
every_fact_held() {
    local page=$1 line mark
    shift
    while IFS=$'\t' read -r line mark; do
        [[ $mark == "fact: "* ]] || continue
        [[ $held == *" ${mark#fact: } "* || " $* " == *" ${mark#fact: } "* ]] && continue
        echo "$(basename "$page"):$line: $mark: no check holds this fact"
        failed=1
    done < <(marks --list "$page")
}

# escape [--inline]: standard input as text, each byte outside printable
# ASCII (and the backslash) written as \xHH, the way the test rows write them.
# Line ends stay line ends, so that a diff works line by line; with --inline
# they are written \n as well, for a piece quoted on one line.
escape() {
    od -An -v -tx1 | awk -v inline="${1:-}" '
        BEGIN { for (i = 32; i < 127; i++) if (i != 92) c[sprintf("%02x", i)] = sprintf("%c", i) }
        { for (f = 1; f <= NF; f++)
              printf "%s", ($f in c) ? c[$f] : ($f != "0a") ? "\\x" $f : inline ? "\\n" : "\n" }'
}

# piece FILE OFFSET: up to 16 bytes of FILE from OFFSET, escaped on one line.
piece() {
    tail -c +"$(($2 + 1))" "$1" | head -c 16 | escape --inline
}

# first EXPECTED-FILE ACTUAL-FILE: the offset of the first byte that differs,
# or the length of the shorter file when it is the beginning of the other.
first() {
    local pos size_e size_a
    read -r pos _ < <(cmp -l "$1" "$2" 2> /dev/null)
    if [ -n "${pos:-}" ]; then
        echo $((pos - 1))
    else
        size_e=$(wc -c < "$1") size_a=$(wc -c < "$2")
        echo $((size_e < size_a ? size_e : size_a))
    fi
}

# line_at FILE OFFSET: the number of the line that holds OFFSET.
line_at() {
    echo $(($(head -c "$2" "$1" | tr -cd '\n' | wc -c) + 1))
}

# where EXPECTED-FILE ACTUAL-FILE: "at offset N (line L): ..." for the first
# byte that differs, or for the end of the shorter side when one is the
# beginning of the other, with up to 16 bytes of each side from there.
where() {
    local pos line size_e size_a
    pos=$(first "$1" "$2")
    line=$(line_at "$1" "$pos")
    size_e=$(wc -c < "$1") size_a=$(wc -c < "$2")
    if [ "$pos" = "$size_a" ]; then
        printf 'at offset %d (line %d): output missing at the end, expected %d more: "%s"\n' \
            "$pos" "$line" $((size_e - pos)) "$(piece "$1" "$pos")"
    elif [ "$pos" = "$size_e" ]; then
        printf 'at offset %d (line %d): extra output at the end, %d more: "%s"\n' \
            "$pos" "$line" $((size_a - pos)) "$(piece "$2" "$pos")"
    else
        printf 'at offset %d (line %d): expected "%s", got "%s"\n' \
            "$pos" "$line" "$(piece "$1" "$pos")" "$(piece "$2" "$pos")"
    fi
}

# lines EXPECTED-FILE ACTUAL-FILE: a unified diff of the two as escaped lines,
# from two lines before the first difference to three after it, each cut at
# 300 columns: the change at a glance, however long the output.
lines() {
    local from
    from=$(line_at "$1" "$(first "$1" "$2")")
    from=$((from > 2 ? from - 2 : 1))
    diff -u --label "expected, from line $from" --label "actual, from line $from" \
        <(escape < "$1" | tail -n +"$from" | head -n 6) \
        <(escape < "$2" | tail -n +"$from" | head -n 6) | cut -c 1-300
}

# differ WHAT EXPECTED-FILE ACTUAL-FILE: nothing when the files hold the same
# bytes; else "WHAT differs at offset ...", then a unified diff of their lines.
differ() {
    cmp -s "$2" "$3" && return 0
    echo "$1 differs $(where "$2" "$3")"
    lines "$2" "$3"
    failed=1
    return 1
}

# last_good_release DIR PACKAGE: a last good release in DIR, one package
# file PACKAGE and its SHA256SUMS, which a release that fails or is
# interrupted must leave as it was.
last_good_release() {
    mkdir -p "$1" && printf 'the last good release\n' > "$1/$2" && (cd "$1" && sha256sum "$2" > SHA256SUMS)
}
# needed_by READELF FILE: the shared libraries an ELF file needs (its NEEDED
# entries), one a line.
needed_by() {
    "$1" -dW "$2" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}
