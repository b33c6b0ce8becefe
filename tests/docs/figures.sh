#!/bin/bash
# Checks the figures, statuses and paths the README states in its prose
# against the tree: each sentence below must stand in the README (its lines
# joined, so that a line break is a blank), and what it says must be what
# the programs of BUILD-DIR do (run through EMULATOR, for a cross build),
# what the README's own procedures use, or what RELEASE-CONTENTS lists.
#
#   figures.sh README BUILD-DIR RELEASE-CONTENTS [EMULATOR...]
# shellcheck disable=SC2016  # the backticks are the README's, in its sentences
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 3 ] || usage
readme=$1 build=$2 contents=$3
shift 3
emulator=("$@")
text=$(tr '\n' ' ' < "$readme" | tr -s ' ')
# said PATTERN: the first group of the extended regular expression PATTERN
# where the README's text matches it, or nothing, where it does not say so
# any more (which is said on standard error, and fails the check that
# compares it).
said() {
    local found s=$'\001'
    found=$(printf '%s' "$text" | sed -nE "s${s}.*$1.*${s}\\1${s}p")
    [ -n "$found" ] || echo "README: no longer says: $1" >&2
    printf '%s' "$found"
}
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

check "the status of 0 at the menu" "$(said '`0` ends it with status ([0-9]+)')" "$(status arith_menu '0\n')"
check "the status of Ctrl-D at a number prompt" "$(said 'Ctrl-D at a number prompt ends it with status ([0-9]+)')" "$(status arith_menu '+\n')"
check "the status at the end of input at the menu" "$(said 'End of input at the menu ends the program with status ([0-9]+)')" "$(status arith_menu '')"
check "the status at the end of input inside a calculation" "$(said 'nothing more is printed and the status is ([0-9]+)')" "$(status arith_menu '+\n2\n')"
check "the status at a read error" "$(said 'A read error ends it with status ([0-9]+) as well')" "$(status arith_menu closed)"
run distance > /dev/full
check "what distance > /dev/full; echo \$? prints" "$(said '`build/bin/distance > /dev/full; echo \$\?` prints ([0-9]+)')" "$?"
check "the status of echo_int without a number" "$(said 'it prints nothing and ends with status ([0-9]+)')" "$(status echo_int 'x')"
check "what echo_int prints without a number" "" "$(printf x | run echo_int 2> /dev/null)"
check "what echo_int prints for 99999999999" "$(said '`99999999999` prints `(-?[0-9]+)`')" "$(printf 99999999999 | run echo_int)"
sum=$(said '\((2147483647 \+ 1) gives -?[0-9]+\)')
check "the sum that wraps" "$(said '\(2147483647 \+ 1 gives (-?[0-9]+)\)')" \
    "$(printf '+ %s\n0\n' "${sum% + 1} 1" | run arith_menu | sed -n 's/.*ger: \(-*[0-9]*\)Vilken.*/\1/p')"
run round_tally | LC_ALL=C.UTF-8 iconv -f latin1 > "$WORK/tally"
check "what the README's iconv shows" "shows the letter: Omgång" \
    "$(said '`build/bin/round_tally \| iconv -f latin1` (shows the letter)'): $(head -c 7 "$WORK/tally")"
# The byte of å, as the Linux program prints it; the Windows rows hold
# round_tally.exe to the same bytes, with CR LF line ends.
a_ring=0x$(run round_tally | head -c 4 | tail -c 1 | od -An -tx1 | tr -d ' \n' | tr a-f A-F)
check "the byte of å on Linux" "$(said 'is the one ISO 8859-1 byte (0x[0-9A-F]{2}), on Linux')" "$a_ring"
check "the byte of å on Windows" "$(said 'and `å` is the single byte (0x[0-9A-F]{2})\.')" "$a_ring"

# Paths the prose names beside the commands that use them.
prefix=$(said 'in the prefix the tests made, `([^`]*)/`')
check "the Wine prefix the prose names, against the one the procedure uses" \
    "WINEPREFIX=\$PWD/$prefix" "$(grep -o 'WINEPREFIX=[^ ]*' "$readme" | head -n 1)"
manifest=$(said 'lists every file it wrote in `([^`]*)`')
grep -qxF "    xargs -d '\\n' rm -f < $manifest" "$readme" ||
    { echo "README: the uninstall does not read $manifest, the manifest the prose names"; failed=1; }
# The folders of an install, as the package lists them under /usr.
check "the folders of an install" "libexec/grunder/ lib/grunder/ share/man/man7/grunder.7.gz share/doc/grunder/" \
    "$(said 'go to a folder of their own, `([^`]*)`') $(said 'the object module to `([^`]*)`') $(said 'the manual page to `([^`]*)`') $(said 'the `changelog.gz` to `([^`]*)`')"
for place in libexec/grunder/ lib/grunder/ share/man/man7/grunder.7.gz share/doc/grunder/; do
    grep -qE " [.]/usr/$place\$" "$contents" || { echo "README: a release's package holds no ./usr/$place"; failed=1; }
done
exit "$failed"
