#!/bin/bash
# Holds the build's reader of the changelog (cmake/changelog.cmake, or the
# one READER names) against Debian's, dpkg-parsechangelog, on a table of
# newest entries, right and wrong: for each, the two must read the same
# version and date (the day as the entry writes it, in its own zone), or
# both refuse it, Debian's by an error or a warning. Each disagreement is
# named.
#
#   changelogs.sh CMAKE READER
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 2 ] || usage
cmake=$1 reader=$2
work_folder
head='grunder (1.2.3) unstable; urgency=medium\n\n  * A change.\n\n'
name=' -- grunder developers <grunder-dev@lists.grunder.invalid>'
older='grunder (1.0.0) unstable; urgency=medium\n\n  * First release.\n\n -- grunder developers <grunder-dev@lists.grunder.invalid>  Tue, 22 Dec 2026 12:00:00 +0000\n'
# The cases: a name, then the changelog, as printf %b reads it.
cases=(
    dated               "$head$name  Fri, 01 Jan 2027 12:00:00 +0000\n"
    above-an-older      "$head$name  Fri, 01 Jan 2027 12:00:00 +0000\n\n$older"
    one-digit-day       "$head$name  Fri, 1 Jan 2027 12:00:00 +0000\n"
    one-digit-hour      "$head$name  Fri, 01 Jan 2027 2:00:00 +0000\n"
    no-weekday          "$head$name  01 Jan 2027 12:00:00 +0000\n"
    another-weekday     "$head$name  Mon, 01 Jan 2027 12:00:00 +0000\n"
    another-zone        "$head$name  Fri, 01 Jan 2027 23:30:00 -0800\n"
    blanks-after        "$head$name  Fri, 01 Jan 2027 12:00:00 +0000  \n"
    no-blank-lines      "grunder (1.2.3) unstable; urgency=medium\n  * A change.\n$name  Fri, 01 Jan 2027 12:00:00 +0000\n"
    one-blank           "$head$name Fri, 01 Jan 2027 12:00:00 +0000\n"
    sept                "$head$name  Wed, 01 Sept 2027 12:00:00 +0000\n"
    no-month            "$head$name  Fri, 01 Foo 2027 12:00:00 +0000\n"
    no-time             "$head$name  Fri, 01 Jan 2027\n"
    a-zone-name         "$head$name  Fri, 01 Jan 2027 12:00:00 +0000 (UTC)\n"
    no-semicolon        "grunder (1.2.3) unstable urgency=medium\n\n  * A change.\n\n$name  Fri, 01 Jan 2027 12:00:00 +0000\n"
    no-trailer          "$head"
    undated-above-dated "$head$older"
)
# Each month's name, on the 15th, so that no month is read as another.
for month in Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec; do
    cases+=("in-$month" "$head$name  Fri, 15 $month 2027 12:00:00 +0000\n")
done
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    case=${cases[i]}
    printf '%b' "${cases[i + 1]}" > "$WORK/changelog"
    version=$(dpkg-parsechangelog -l "$WORK/changelog" -S Version 2> "$WORK/dpkg.log")
    date=$(dpkg-parsechangelog -l "$WORK/changelog" -S Date 2>> "$WORK/dpkg.log")
    if [ -n "$version" ] && [ -n "$date" ] && [ ! -s "$WORK/dpkg.log" ]; then
        debian="$version $(date -u -d "$(sed -E 's/^([A-Za-z]+, *)?([0-9]+ [A-Za-z]+ [0-9]+).*/\2/' <<< "$date")" +%F)"
    else
        debian=refused
    fi
    build=$("$cmake" -DCHANGELOG="$WORK/changelog" -P "$reader" 2> "$WORK/build.log") || build=refused
    if [ "$debian" = "$build" ]; then
        if [ "$build" = refused ]; then echo "$case: both refuse it"; else echo "$case: both read [$build]"; fi
    else
        echo "$case: dpkg-parsechangelog reads [$debian], the build [$build]"
        [ "$debian" = refused ] && sed 's/^/  dpkg-parsechangelog: /' "$WORK/dpkg.log"
        [ "$build" = refused ] && sed 's/^/  the build: /' "$WORK/build.log"
        failed=1
    fi
done
exit "$failed"
