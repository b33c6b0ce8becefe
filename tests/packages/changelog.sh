#!/bin/bash
# Gives the changelog of a scratch copy of this project (the current folder)
# a newest entry of one kind, configures the copy, and holds what the
# configure made of it against dpkg-parsechangelog, Debian's own reader: where
# Debian reads a version and a date in the newest entry, the manual page
# bears that version and that date; where it reads no date, or warns, the
# configure must stop, and the status and output are the configure's.
#
#   changelog.sh CASE
#
# CASE is one of:
#   next          a dated entry of 9.8.7 above the newest
#   undated       the newest entry alone, without its trailer
#   undated-next  an entry of 9.8.7 without its trailer, above the newest
#   misdated-next an entry of 9.8.7 whose trailer has no time, above the newest
#   no-entry      a first line that opens no entry
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 1 ] || usage
log=packaging/changelog
trailer=' -- grunder developers <grunder-dev@lists.grunder.invalid>'
# above LINE...: the lines, then a blank line, above the changelog.
above() {
    { printf '%s\n' "$@" ''; cat "$log"; } > "$log.new" && mv "$log.new" "$log"
}
entry='grunder (9.8.7) unstable; urgency=medium'
case $1 in
    next) above "$entry" '' '  * Next.' '' "$trailer  Fri, 01 Jan 2027 12:00:00 +0000" ;;
    undated) sed -i '0,/^[a-z]/!{/^[a-z]/,$d}; /^ -- /d' "$log" ;;
    undated-next) above "$entry" '' '  * Next.' ;;
    misdated-next) above "$entry" '' '  * Next.' '' "$trailer  Fri, 01 Jan 2027" ;;
    no-entry) sed -i '1s/.*/grunder 9.8.7/' "$log" ;;
    *) usage ;;
esac

version=$(dpkg-parsechangelog -l "$log" -S Version 2> dpkg.log)
date=$(dpkg-parsechangelog -l "$log" -S Date 2>> dpkg.log)
cmake -S . -B build -DGRUNDER_WINDOWS=OFF -DBUILD_TESTING=OFF > configure.log 2>&1
configured=$?
if [ -z "$date" ] || [ -s dpkg.log ]; then
    cat configure.log
    echo "changelog.sh: dpkg-parsechangelog reads the date [$date] in the newest entry," \
        "with $(grep -c 'warning:' dpkg.log) warnings (dpkg.log)"
    [ $configured != 0 ] || echo "changelog.sh: the configure went on all the same"
    exit $((configured == 0 ? 1 : configured))
fi
[ $configured = 0 ] || { cat configure.log; echo "changelog.sh: the configure stopped"; exit 1; }
# The date as the entry writes it, in its own zone: the manual page's.
day=$(date -u -d "$(sed -E 's/^([A-Za-z]+, )?([0-9]+ [A-Za-z]+ [0-9]+).*/\2/' <<< "$date")" +%F) || exit 2
check "the manual page's title line, against dpkg-parsechangelog" \
    ".TH GRUNDER 7 $day \"grunder $version\" \"grunder\"" "$(grep '^\.TH ' build/packaging/grunder.7)"
check "the Debian package's name, against dpkg-parsechangelog" "grunder_${version}_amd64.deb" \
    "$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$/\1/p' build/CPackConfig.cmake)"
exit "$failed"
