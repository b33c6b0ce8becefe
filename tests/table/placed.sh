#!/bin/bash
# Checks that every test of a build names its place when it fails: its
# command passes its row's place, "--row=FILE:LINE: NAME", as each form of
# cmake/testing.cmake gives it, rows made in a loop among them.
#
#   placed.sh CTEST BUILD-DIR
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
listing=$("$1" --test-dir "$2" -N -V) || { printf '%s\n' "$listing"; exit 2; }
# Each test's number and its command come first, then its number and its
# name: each name whose command has no place of its own is printed.
unplaced=$(awk '/^[0-9]+: Test command: / { n = $1; sub(/:$/, "", n); command[n] = $0; next }
    /^ *Test +#[0-9]+: / { n = $2; sub(/^#/, "", n); sub(/:$/, "", n); name = $0; sub(/^ *Test +#[0-9]+: /, "", name)
        sub(/ \(Disabled\)$/, "", name)
        if (index(command[n], "\"--row=") == 0 || !match(command[n], "\"--row=[^\":]+:[0-9]+: " name "\""))
            print "  " name }' <<< "$listing")
[ -z "$unplaced" ] || { echo "These tests name no place, FILE:LINE: NAME, when they fail (define each with a form of cmake/testing.cmake):"; echo "$unplaced"; exit 1; }
