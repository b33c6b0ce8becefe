#!/bin/bash
# Runs a command under Wine in the prefix PREFIX, then ends that prefix's
# wineserver and every Wine process it serves, whether the command passed,
# failed or was interrupted: no Wine process outlives the test that started
# it. Wine says nothing on standard error unless the command does, and its
# server's folder, which it makes in TMPDIR, is PREFIX.tmp, removed at the
# end: nothing of Wine is left in the system's temporary folder.
#
#   wine.sh WINE64 WINESERVER PREFIX -- COMMAND...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
{ [ $# -ge 5 ] && [ "$4" = -- ]; } || usage
wine64=$1 wineserver=$2
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
export TMPDIR=$WINEPREFIX.tmp
shift 4
mkdir -p "$TMPDIR" || exit 2
# -k ends the server and its clients; -w waits until it has gone.
trap '"$wineserver" -k 2> /dev/null; "$wineserver" -w 2> /dev/null; rm -rf "$TMPDIR"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
"$wine64" "$@"
