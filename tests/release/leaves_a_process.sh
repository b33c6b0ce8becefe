#!/bin/bash
# Starts a process with MARK (NAME=VALUE) in its environment, waits until
# the process has it, then runs COMMAND, which must find it.
#
#   leaves_a_process.sh NAME=VALUE COMMAND...
set -u
mark=$1
shift
env "$mark" sleep 60 &
trap 'kill $! 2> /dev/null' INT TERM HUP
until { tr '\0' '\n' < "/proc/$!/environ"; } 2> /dev/null | grep -qxF "$mark"; do
    sleep 0.01
done
exec "$@"
