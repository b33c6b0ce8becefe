#!/bin/bash
# Runs one program and compares its whole standard output and its exit status
# with what is expected; standard error must stay empty.
#
#   transcript.sh [--row=PLACE] [--in=BYTES] [--out=BYTES] [--status=N] [--stdin=MODE] -- COMMAND...
#
# PLACE ("FILE:LINE: NAME") starts each line of a failure, as a compiler
# names an error; each failure then says what the program was given.
# BYTES are written with backslash escapes (\n, \t, \xHH), decoded by bash's
# printf %b. MODE is "data" (the default: standard input holds --in), "closed",
# or "all": for programs that read nothing, the same output and status with
# standard input empty, closed, holding data, and with extra arguments.
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

row='' input='' expected='' status=0 mode=data
while [ $# -gt 0 ]; do
    case $1 in
        --row=*) row="${1#--row=}: " ;;
        --in=*) input=${1#--in=} ;;
        --out=*) expected=${1#--out=} ;;
        --status=*) status=${1#--status=} ;;
        --stdin=*) mode=${1#--stdin=} ;;
        --) shift; break ;;
        *) unknown "$1" ;;
    esac
    shift
done
[ $# -gt 0 ] || usage

work_folder
work=$WORK
printf '%b' "$input" > "$work/in"
printf '%b' "$expected" > "$work/expected"

# run LABEL STDIN-REDIRECTION [EXTRA-ARGS...]. The program runs with no
# library preloaded (faketime's, say, under reprotest): one opens files of
# its own as the program starts, and would hold standard input open where a
# row closed it. Set empty by the shell itself, so that no other program
# with that library runs between the redirection and the program.
run() {
    local label=$1 how=$2 rc
    shift 2
    case $how in
        file) LD_PRELOAD='' "${cmd[@]}" "$@" < "$work/in" > "$work/out" 2> "$work/err"; rc=$? ;;
        empty) LD_PRELOAD='' "${cmd[@]}" "$@" < /dev/null > "$work/out" 2> "$work/err"; rc=$? ;;
        closed) LD_PRELOAD='' "${cmd[@]}" "$@" <&- > "$work/out" 2> "$work/err"; rc=$? ;;
    esac
    if [ "$rc" != "$status" ]; then
        echo "$row$label: exit status $rc, expected $status"
        failed=1
    fi
    differ "$row$label: standard output" "$work/expected" "$work/out"
    if [ -s "$work/err" ]; then
        echo "$row$label: unexpected standard error:"; cat "$work/err"
        failed=1
    fi
}

# sent FILE: the bytes of FILE as the rows write them, on one line, cut
# after 120 columns.
sent() {
    local text more=''
    text=$(escape --inline < "$1")
    if [ ${#text} -gt 120 ]; then
        text="${text:0:120}..." more=" ($(wc -c < "$1") bytes)"
    fi
    printf 'input "%s"%s' "$text" "$more"
}

cmd=("$@")
case $mode in
    data) run "$(sent "$work/in")" file ;;
    closed) run "standard input closed" closed ;;
    all)
        printf 'some input\n42\n' > "$work/in"
        run "standard input empty" empty
        run "standard input closed" closed
        run "standard input holding data, $(sent "$work/in")" file
        run "extra arguments" empty one two
        ;;
    *) echo "transcript.sh: unknown stdin mode $mode" >&2; exit 2 ;;
esac
exit $failed
