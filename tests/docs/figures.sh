#!/bin/bash
# Holds the facts the README marks in its prose ("<!-- fact: NAME -->",
# read by lib/marks.sh) to the tree: what the programs of BUILD-DIR do (run
# through EMULATOR, for a cross build), what their sources in SOURCE-DIR
# read, what the README's own procedures use, what its release/contents
# lists and the manual page's section. A false fact names the README's line, as does a fact that
# no check holds; the prose around it is not looked at. (The Windows program's and the package's facts are
# held where those are built: the windows and packages areas.)
#
#   figures.sh README BUILD-DIR SOURCE-DIR [EMULATOR...]
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 3 ] || usage
readme=$1 build=$2 src=$3 contents=$3/release/contents
shift 3
emulator=("$@")
# fact NAME: what the README says, or nothing where it has no such fact
# (which hold, comparing it, then names).
fact() { marks "$readme" "fact: $1" 2> /dev/null | cut -f2-; }
# run PROGRAM: PROGRAM, with no library preloaded into it (see
# transcript.sh: faketime's, under reprotest, opens files of its own, and
# would hold standard input open where it is closed here).
run() { LD_PRELOAD='' "${emulator[@]}" "$build/bin/$1"; }
# status PROGRAM INPUT: the status of PROGRAM with INPUT on standard input
# (closed, for "closed").
status() {
    if [ "$2" = closed ]; then
        run "$1" <&- > /dev/null 2>&1
    else
        printf '%b' "$2" | run "$1" > /dev/null 2>&1
    fi
    echo $?
}
work_folder

hold "$readme" menu-0-status "$(status arith_menu '0\n')"
hold "$readme" number-prompt-eof-status "$(status arith_menu '+\n')"
hold "$readme" menu-eof-status "$(status arith_menu '')"
hold "$readme" calculation-eof-status "$(status arith_menu '+\n2\n')"
hold "$readme" read-error-status "$(status arith_menu closed)"
run distance > /dev/full
hold "$readme" full-disk-status "$?"
hold "$readme" echo-int-no-number-status "$(status echo_int 'x')"
check "what echo_int prints without a number" "" "$(printf x | run echo_int 2> /dev/null)"
read -r number _ <<< "$(fact echo-int-saturates)"
hold "$readme" echo-int-saturates "$number $(printf '%s' "$number" | run echo_int)"
# What the menu answers to a character it does not take: what "x" draws
# between two menus.
menu=$(printf '0\n' | run arith_menu)
answer=$(printf 'x\n0\n' | run arith_menu)
answer=${answer#"$menu"} answer=${answer%"$menu"}
hold "$readme" invalid-choice-answer "${answer%$'\n'}"
# The edges: template with no input; the entry of char_table whose
# character is the line end, and the lines wc counts; and the status of a
# calculator whose reader goes away, fed calculations for ever (SIGPIPE
# as the default, whatever this shell was given; the time only ends a
# calculator that would not end).
hold "$readme" template-no-input "$(run template < /dev/null)"
hold "$readme" char-table-line-end "$(run char_table | sed -n 's/^\([0-9]*\): $/\1/p')"
hold "$readme" char-table-wc-l "$(run char_table | wc -l)"
yes $'+\n1\n1' | LD_PRELOAD='' timeout 60 env --default-signal=PIPE "${emulator[@]}" "$build/bin/arith_menu" | head -c 10 > /dev/null
hold "$readme" reader-gone-status "${PIPESTATUS[1]}"
# "A + B RESULT": the sum as the calculator makes it; and A consumed
# whole: the calculation prints what it prints for A's value typed as it
# is (a digit left for the menu would draw an answer of its own).
calculation() { printf '+ %s\n%s\n0\n' "$1" "$2" | run arith_menu; }
for name in sum-wraps saturated-sum; do
    read -r a _ b _ <<< "$(fact "$name")"
    out=$(calculation "$a" "$b")
    sum=${out#*ger: } sum=${sum%%Vilken*}
    value=$a
    ((a > 2147483647)) && value=2147483647
    ((a < -2147483648)) && value=-2147483648
    [ "$(calculation "$value" "$b")" = "$out" ] ||
        sum="a calculation that prints more than it does for $value: $(printf '%s' "$out" | tail -c 60 | escape --inline)"
    hold "$readme" "$name" "$a + $b $sum"
done
# The programs whose source reads standard input, in the order they are
# declared.
readers=$(sed -n 's/^console_program(\([a-z_]*\) \([^ ]*\) .*/\1 \2/p' "$src/CMakeLists.txt" | while read -r program source; do
    grep -qE '\b(scanf|getchar|fgets|fgetc|getc|fread|getline)[[:space:]]*\(' "$src/$source" && echo "$program"
done | paste -sd' ')
hold "$readme" stdin-readers "$readers"
# The byte of å, as the Linux program prints it; the Windows rows hold
# round_tally.exe to the same bytes, with CR LF line ends.
a_ring=0x$(run round_tally | head -c 4 | tail -c 1 | od -An -tx1 | tr -d ' \n' | tr a-f A-F)
hold "$readme" a-ring-byte "$a_ring"
hold "$readme" a-ring-byte-on-windows "$a_ring"
# The README's pipe, "build/bin/round_tally | iconv -f CHARSET", shows
# the letter on this build.
shown=$(fact iconv-shows-the-letter)
charset=$(sed -n 's/^build\/bin\/round_tally | iconv -f \([A-Za-z0-9_-]*\)$/\1/p' <<< "$shown")
tally=$(run round_tally | LC_ALL=C.UTF-8 iconv -f "${charset:-none}" 2> /dev/null | head -c 7)
if [ "$tally" = "Omgång" ]; then
    hold "$readme" iconv-shows-the-letter "$shown"
else
    hold "$readme" iconv-shows-the-letter "a pipe whose output begins Omgång, not [$tally]"
fi

# Paths the prose names beside the commands that use them.
# procedure NAME: the README's procedure NAME, its commands.
procedure() { marks "$readme" "procedure: $1" | cut -f2-; }
# shellcheck disable=SC2016  # $PWD is the page's, not this shell's
hold "$readme" wine-prefix "$(procedure wine-by-hand | grep -o 'WINEPREFIX=\$PWD/[^ ]*' | sed 's|^WINEPREFIX=\$PWD/||')/"
hold "$readme" manifest "$(procedure uninstall | sed -n "s|^xargs -d '\\\\n' rm -f < ||p")"
# The folders of an install, as the package lists them under /usr.
for name in program-folder object-folder manual-page doc-folder; do
    place=$(fact "$name")
    if [ -n "$place" ] && grep -qE " [.]/usr/${place//./[.]}\$" "$contents"; then
        hold "$readme" "$name" "$place"
    else
        hold "$readme" "$name" "(no ./usr/$place in $(basename "$contents"))"
    fi
done
hold "$readme" manual-section "$(sed -n 's/^\.TH [^ ]* \([0-9]\) .*/\1/p' "$src/packaging/grunder.7.in")"
# Every other fact the README marks is held where its part is built, by a
# row of the table that runs fact.sh on it.
# shellcheck disable=SC2016  # the rows' own CMake variable
elsewhere=$(grep -hoE 'fact[.]sh [$][{]PROJECT_SOURCE_DIR[}]/README[.]md [a-z0-9-]+ --' "$src"/tests/*/CMakeLists.txt | cut -d' ' -f3)
# shellcheck disable=SC2086  # a name a word
every_fact_held "$readme" $elsewhere
exit "$failed"
