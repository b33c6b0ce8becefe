#!/bin/bash
# Repacks a Debian package with one misspelt word in the summary of its
# Description, a tag that lintian reports only with -I, and one in its
# copyright file, a tag that it reports only with --pedantic; its md5sums
# are made anew, so that nothing else is wrong with it.
#
#   misspelt.sh DEB OUT-DEB
set -eu
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -R "$1" "$work/root"
sed -i '/^Description: /s/ programs / seperate programs /' "$work/root/DEBIAN/control"
grep -q '^Description: .* seperate ' "$work/root/DEBIAN/control"
sed -i '$s/$/ (seperate)/' "$work/root/usr/share/doc/grunder/copyright"
(cd "$work/root" && find usr -type f | LC_ALL=C sort | xargs md5sum > DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$work/root" "$2" > /dev/null
