#!/bin/bash
# Talks to an interactive program the way a person or a driving program does:
# waits for each expected piece of output before it sends the next answer, so
# output held back in a buffer shows as a time-out here, not as a hang.
#
#   dialog.sh [--row=PLACE] [--pty] [--status=N] [--wait=S] (--expect=BYTES | --send=BYTES)... -- COMMAND...
#
# BYTES use backslash escapes as in printf %b. Each piece of output is
# waited for S whole seconds (10 by default), and compared byte by byte as it
# arrives: a wrong byte fails at once, with its offset in that step's piece
# (on a terminal the piece starts with the echo of the last answer). Without --pty the program's
# standard input and output are pipes. With --pty it runs on a pseudo-terminal
# (through script(1)) with the terminal's usual settings: what is sent is
# echoed, and every line end reaches the reader as CR LF; the expected pieces
# are written as the program prints them and converted here. PLACE
# ("FILE:LINE: NAME") starts the first line of a failure, which also shows
# what was sent so far.
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

row='' pty=0 status=0 wait_s=10 steps=()
while [ $# -gt 0 ]; do
    case $1 in
        --row=*) row="${1#--row=}: " ;;
        --pty) pty=1 ;;
        --status=*) status=${1#--status=} ;;
        --wait=*) wait_s=${1#--wait=} ;;
        --expect=*|--send=*) steps+=("$1") ;;
        --) shift; break ;;
        *) unknown "$1" ;;
    esac
    shift
done
[ $# -gt 0 ] || usage

work_folder
work=$WORK
pid=''
# However the dialog ends, interrupted among others (a signal ends it, as
# lib.sh has it), the program goes with it: in the background it is deaf to
# Ctrl-C, and would outlive it. (leave_work, in release/shell.sh, calls finish.)
# shellcheck disable=SC2317  # run at the end, by leave_work
finish() {
    [ -z "$pid" ] || { disown "$pid" 2> /dev/null; kill -KILL "$pid" 2> /dev/null; }
}
# The program runs in the background with its standard input and output on
# two FIFOs, so that its pid ($!) is known however soon it ends, and its
# output can be read after its end.
mkfifo "$work/to" "$work/from" || exit 2
if [ $pty = 1 ]; then
    command -v script > /dev/null || { echo "dialog.sh: script(1) not found" >&2; exit 2; }
    script -q -e -c "$(printf '%q ' "$@")" /dev/null < "$work/to" > "$work/from" &
else
    # No library preloaded into it (see transcript.sh).
    LD_PRELOAD='' "$@" < "$work/to" > "$work/from" &
fi
pid=$!
# Each open waits for the other end: the program opens its input first.
exec {to}> "$work/to" {from}< "$work/from"

fail() {
    echo "$row$1"
    echo "sent so far: \"$(printf '%s' "$sent" | escape --inline)\""
    [ -n "${2:-}" ] && cat "$2"
    # At once: script(1) takes seconds over a child it is asked to end. Not
    # waited for, so the shell says nothing of its end.
    disown "$pid"
    kill -KILL "$pid" 2> /dev/null
    exit 1
}

crlf() { local s=$1; printf '%s' "${s//$'\n'/$'\r\n'}"; }

# expect BYTES: the next output must be exactly BYTES. Each byte is compared
# as it arrives, so wrong output fails at once; only output that does not
# come waits out the time-out.
expect() {
    local want=$1 got='' ch left rc deadline what
    if [ $pty = 1 ]; then
        want=$echoed$(crlf "$want"; printf x) && want=${want%x}
        echoed=''
    fi
    deadline=$((${EPOCHREALTIME/./} + wait_s * 1000000))
    while [ ${#got} -lt ${#want} ]; do
        # Microseconds left; never 0, for which read only polls.
        left=$((deadline - ${EPOCHREALTIME/./}))
        [ $left -gt 0 ] || left=1
        printf -v left '%d.%06d' $((left / 1000000)) $((left % 1000000))
        IFS= read -r -N 1 -t "$left" -u "$from" ch
        rc=$?
        [ $rc = 0 ] && got+=$ch
        if [ $rc != 0 ] || [ "$ch" != "${want:${#got}-1:1}" ]; then
            printf '%s' "$want" > "$work/want"
            printf '%s' "$got" > "$work/got"
            lines "$work/want" "$work/got" > "$work/diff"
            if [ $rc -gt 128 ]; then
                what="waited ${wait_s}s for output"
            elif [ $rc != 0 ]; then
                what="the program's output ended"
            else
                what="output differs"
            fi
            fail "step $n: $what $(where "$work/want" "$work/got")" "$work/diff"
        fi
    done
}

sent=''       # every answer sent so far
echoed=''    # in --pty mode, the terminal's echo of the last answer comes first
n=0
for step in "${steps[@]}"; do
    n=$((n + 1))
    printf -v bytes '%b' "${step#--*=}"
    case $step in
        --send=*)
            printf '%s' "$bytes" >&"$to"
            sent+=$bytes
            # The terminal echoes what is sent, but for its end-of-file key,
            # Ctrl-D, which it turns into the end of the program's input.
            if [ $pty = 1 ]; then echoed=$(crlf "${bytes//$'\x04'/}"; printf x) && echoed=${echoed%x}; fi
            ;;
        --expect=*) expect "$bytes" ;;
    esac
done
[ -n "$echoed" ] && expect ''

# Nothing more may come, and the program must end by itself. Its input stays
# open until then: a program that ends only when its input closes fails.
rest=''
IFS= read -r -d '' -t "$wait_s" -u "$from" rest
rc=$?
[ -z "$rest" ] || fail "unexpected output after the last step: \"$(printf '%s' "$rest" | escape --inline)\""
[ $rc -gt 128 ] && fail "the program did not end after the last step"
# Its output has ended; the program may still be running.
deadline=$((${EPOCHREALTIME/./} + wait_s * 1000000))
while kill -0 "$pid" 2> /dev/null; do
    [ "${EPOCHREALTIME/./}" -lt $deadline ] || fail "the program did not end after the last step"
    sleep 0.05
done
wait "$pid"
rc=$?
[ "$rc" = "$status" ] || { echo "${row}exit status $rc, expected $status"; exit 1; }
exit 0
