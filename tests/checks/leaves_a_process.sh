#!/bin/bash
# Starts a process with MARK (see mark in release/shell.sh), waits until the
# process carries it, then runs COMMAND, which must find it.
#
#   leaves_a_process.sh MARK COMMAND...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# -ge 2 ] || usage
word=$1
shift
(mark "$word" && exec sleep 60) &
trap 'kill $! 2> /dev/null' INT TERM HUP
until [ -n "$(marked "$word")" ]; do
    sleep 0.01
done
exec "$@"
