#!/bin/bash
# Talks to an interactive program the way a person or a driving program does:
# waits for each expected piece of output before it sends the next answer, so
# output held back in a buffer shows as a time-out here, not as a hang.
#
#   dialog.sh [--pty] [--status=N] [--wait=S] (--expect=BYTES | --send=BYTES)... -- COMMAND...
#
# BYTES use backslash escapes as in printf %b. Each piece of output is
# waited for S seconds (10 by default). Without --pty the program's
# standard input and output are pipes. With --pty it runs on a pseudo-terminal
# (through script(1)) with the terminal's usual settings: what is sent is
# echoed, and every line end reaches the reader as CR LF; the expected pieces
# are written as the program prints them and converted here.
set -u
export LC_ALL=C    # lengths and comparisons in bytes

pty=0 status=0 wait_s=10 steps=()
while [ $# -gt 0 ]; do
    case $1 in
        --pty) pty=1 ;;
        --status=*) status=${1#--status=} ;;
        --wait=*) wait_s=${1#--wait=} ;;
        --expect=*|--send=*) steps+=("$1") ;;
        --) shift; break ;;
        *) echo "dialog.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "dialog.sh: no command" >&2; exit 2; }

if [ $pty = 1 ]; then
    command -v script > /dev/null || { echo "dialog.sh: script(1) not found" >&2; exit 2; }
    coproc PROG { exec script -q -e -c "$(printf '%q ' "$@")" /dev/null; }
else
    coproc PROG { exec "$@"; }
fi
pid=$PROG_PID
# Keep copies: bash drops the coprocess's descriptors once it has ended.
exec {from}<&"${PROG[0]}" {to}>&"${PROG[1]}"

fail() {
    echo "$1"
    kill "$pid" 2> /dev/null
    exit 1
}

crlf() { local s=$1; printf '%s' "${s//$'\n'/$'\r\n'}"; }

# expect BYTES: the next output must be exactly BYTES.
expect() {
    local want=$1 got=
    if [ $pty = 1 ]; then
        want=$echoed$(crlf "$want"; printf x) && want=${want%x}
        echoed=
    fi
    if ! read -r -N "${#want}" -t "$wait_s" -u "$from" got; then
        fail "$(printf 'waited %ss for:\n' "$wait_s"; printf '%s' "$want" | od -An -c
                echo 'and got only:'; printf '%s' "$got" | od -An -c)"
    elif [ "$got" != "$want" ]; then
        fail "$(echo 'expected:'; printf '%s' "$want" | od -An -c
                echo 'and got:'; printf '%s' "$got" | od -An -c)"
    fi
}

echoed=    # in --pty mode, the terminal's echo of the last answer comes first
for step in "${steps[@]}"; do
    printf -v bytes '%b' "${step#--*=}"
    case $step in
        --send=*)
            printf '%s' "$bytes" >&"$to"
            if [ $pty = 1 ]; then echoed=$(crlf "$bytes"; printf x) && echoed=${echoed%x}; fi
            ;;
        --expect=*) expect "$bytes" ;;
    esac
done
[ -n "$echoed" ] && expect ''

# Nothing more may come, and the program must end by itself.
rest=
read -r -d '' -t "$wait_s" -u "$from" rest
rc=$?
[ $rc -gt 128 ] && fail "the program did not end after the last step"
[ -z "$rest" ] || fail "$(echo 'unexpected output after the last step:'; printf '%s' "$rest" | od -An -c)"
wait "$pid"
rc=$?
[ "$rc" = "$status" ] || { echo "exit status $rc, expected $status"; exit 1; }
exit 0
