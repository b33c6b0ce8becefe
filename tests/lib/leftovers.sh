#!/bin/bash
# Names and ends every process left with a mark (see mark in release/shell.sh): a
# run marks the processes it starts (a release, a distcheck, a judged
# command, the Wine programs of a prefix), and they carry the mark whatever
# session or process group they move to. Each is named on a line, then
# ended; ends with status 1 if there was one, so that a check of leftovers
# fails on it; with --quiet it names none and ends with status 0.
#
#   leftovers.sh [--quiet] MARK
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
quiet=()
[ "${1:-}" = --quiet ] && { quiet=(--quiet); shift; }
{ [ $# = 1 ] && [ -n "$1" ]; } || usage
end_marked "${quiet[@]}" "$1"
