#!/bin/bash
# Checks that every test of a build but the build step itself carries a
# label, as CTest sees it: ctest -LE . selects exactly the tests without one
# (and -FA . keeps it from adding the fixtures they need).
# A test defined outside the folders of tests/, or run from a working folder
# outside its own (CTest labels a test by the folder it runs in), has none.
#
#   labelled.sh CTEST BUILD-DIR
set -u
# shellcheck source=../lib/shell.sh
. "$(dirname "$0")/../lib/shell.sh"
[ $# = 2 ] || usage
listing=$("$1" --test-dir "$2" -N -LE . -FA .) || { printf '%s\n' "$listing"; exit 2; }
failed=0
while read -r name; do
    [ "$name" = build ] && continue
    echo "$name has no label: define it in a folder of tests/, and run it in that folder (no WORKING_DIRECTORY elsewhere)"
    failed=1
done < <(sed -n 's/^ *Test *#[0-9]*: //p' <<< "$listing")
exit $failed
