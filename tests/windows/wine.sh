#!/bin/bash
# Runs a command under Wine in the prefix PREFIX, then ends that prefix's
# wineserver and every Wine process it serves, whether the command passed,
# failed, ran out of time or was interrupted, and then every process left
# with the prefix's mark: no Wine process outlives the test that started
# it. Wine says nothing on standard error unless the
# command does, and its server's folder, which it makes in TMPDIR, is
# PREFIX.tmp, removed at the end: nothing of Wine is left in the system's
# temporary folder.
#
# --within=S gives each try S seconds: a command that has not ended by then
# is ended with its Wine processes, its half-made prefix removed, and with
# --tries=N tried again, up to N times in all, from a prefix made anew (the
# set-up of a prefix, which a loaded machine can hold up in Wine's own
# waits). It then fails, saying so, and leaves no prefix.
#
#   wine.sh [--within=S] [--tries=N] WINE64 WINESERVER PREFIX -- COMMAND...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
within=0 tries=1
while [ $# -gt 0 ]; do
    case $1 in
        --within=*) within=${1#--within=} ;;
        --tries=*) tries=${1#--tries=} ;;
        *) break ;;
    esac
    shift
done
{ [ $# -ge 5 ] && [ "$4" = -- ]; } || usage
wine64=$1 wineserver=$2
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
export TMPDIR=$WINEPREFIX.tmp
shift 4
mkdir -p "$TMPDIR" || exit 2
# Every Wine process of the prefix carries its mark, wine:PREFIX. -k ends
# the server and its clients; -w waits until it has gone. A client that
# starts as the server goes (winedevice.exe, seen under load) outlives it,
# holding the test's output open: every process of the mark is ended all
# the same.
mark "wine:$WINEPREFIX"
end_wine() {
    "$wineserver" -k 2> /dev/null
    "$wineserver" -w 2> /dev/null
    end_marked --quiet "wine:$WINEPREFIX"
}
pid=''
# However it ends, a signal among others (lib.sh makes one end it).
trap '[ -z "$pid" ] || kill -KILL "$pid" 2> /dev/null; end_wine; rm -rf "$TMPDIR"' EXIT
try=1
while :; do
    "$wine64" "$@" &
    pid=$!
    waited=0
    while kill -0 "$pid" 2> /dev/null && { [ "$within" = 0 ] || [ $waited -lt $((within * 10)) ]; }; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if ! kill -0 "$pid" 2> /dev/null; then
        wait "$pid"
        exit
    fi
    echo "wine.sh: $* did not end within $within s (try $try of $tries)" >&2
    kill -KILL "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    pid=''
    end_wine
    rm -rf "$WINEPREFIX"
    [ $try -lt "$tries" ] || exit 1
    try=$((try + 1))
done
