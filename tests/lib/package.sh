#!/bin/bash
# Checks of the release packages: the Debian package, the zip, their trees.
#
#   package.sh metadata DEB VERSION             control fields, changelog and licence of the Debian package
#   package.sh lintian DEB                      lintian -I --pedantic finds nothing at all
#   package.sh same-tree DIR-A DIR-B            the same files, bit for bit
#   package.sh zip ZIP EXE                      the zip's .exe is EXE, its README and licence are for Windows
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -gt 0 ] || usage
same_tree() {
    if ! diff -r "$1" "$2"; then
        echo "the trees $1 and $2 differ"
        failed=1
    fi
}

case $1 in
metadata)
    deb=$2 version=$3
    check Package grunder "$(dpkg-deb -f "$deb" Package)"
    check Version "$version" "$(dpkg-deb -f "$deb" Version)"
    check Architecture amd64 "$(dpkg-deb -f "$deb" Architecture)"
    depends=$(dpkg-deb -f "$deb" Depends)
    [[ $depends =~ ^libc6(\ \(\>=\ [0-9.]+\))?$ ]] || { echo "Depends: [$depends], expected the C library only"; failed=1; }
    [ -n "$(dpkg-deb -f "$deb" Description)" ] || { echo "no Description"; failed=1; }
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || { echo "no Maintainer"; failed=1; }
    # The newest entry of the changelog is this version's.
    top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/grunder/changelog.gz | gzip -dc | head -n 1)
    check "changelog's newest entry" "grunder ($version)" "${top%% unstable*}"
    # The copyright names the licence, MIT, and holds its text.
    copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/grunder/copyright)
    { grep -qx 'License: MIT' <<< "$copyright" && grep -q '^ Permission is hereby granted' <<< "$copyright"; } ||
        { echo "the copyright does not give the MIT licence"; failed=1; }
    ;;
lintian)
    # lintian leaves folders in TMPDIR: it has one of its own, removed here.
    work_folder
    work=$WORK
    # As root, lintian warns of it; that is no finding.
    found=$(TMPDIR=$work lintian -I --pedantic "$2" 2>&1 | grep -vx 'running with root privileges is not recommended!')
    [ -z "$found" ] || { printf '%s\n' "$found"; echo "lintian -I --pedantic finds the above in $2"; failed=1; }
    ;;
same-tree)
    same_tree "$2" "$3"
    ;;
zip)
    zip=$2 exe=$3
    work_folder
    work=$WORK
    (cd "$work" && cmake -E tar xf "$zip") || exit 2
    cmp -s "$exe" "$work/round_tally.exe" || { echo "round_tally.exe in the zip is not $exe"; failed=1; }
    for text in README.txt LICENSE.txt; do
        [ -f "$work/$text" ] || continue
        lf=$(grep -nv $'\r$' "$work/$text" | head -n 1 | cut -d: -f1)
        [ -z "$lf" ] || { echo "$text in the zip: line $lf does not end in CR LF"; failed=1; }
        [ "$(tail -c 1 "$work/$text" | od -An -tx1 | tr -d ' ')" = 0a ] ||
            { echo "$text in the zip does not end with a line end"; failed=1; }
    done
    grep -q '^Permission is hereby granted' "$work/LICENSE.txt" 2> /dev/null ||
        { echo "LICENSE.txt in the zip is not the MIT licence"; failed=1; }
    ;;
*)
    echo "package.sh: unknown check $1" >&2; usage ;;
esac
exit "$failed"
