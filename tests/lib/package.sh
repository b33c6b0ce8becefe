#!/bin/bash
# Checks of the release packages: the Debian package, the zip, their trees.
#
#   package.sh metadata DEB VERSION             control fields, changelog and licence of the Debian package
#   package.sh lintian DEB                      lintian -I --pedantic finds nothing at all
#   package.sh same-tree DIR-A DIR-B            the same files, bit for bit
#   package.sh files DIR PATH...                DIR holds these files and no other
#   package.sh zip ZIP EXE                      the zip's .exe is EXE, its README and licence are for Windows
#   package.sh rebuild SOURCE-DIR WORK-DIR FIRST-DIR
#                                               a second build of the same source packs the same bytes
#
# rebuild: FIRST-DIR holds the packages of a first build (.deb, .zip), each
# of which the second must pack byte for byte. The second build is in
# WORK-DIR, another folder, later than the first, and is configured, built
# and packed in the time zone Asia/Tokyo, under umask 027, in the locale
# C.UTF-8 and with three jobs; it packs as the release packs (release.sh
# pack, which packs under umask 022 whatever the caller's).
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || usage
# files DIR PATH...: DIR holds these files, and no others.
files() {
    local dir=$1 listed found
    shift
    listed=$(printf '%s\n' "$@" | sort)
    found=$(cd "$dir" && find . -not -type d | sed 's|^\./||' | sort)
    if [ "$listed" != "$found" ]; then
        comm -23 <(echo "$listed") <(echo "$found") | sed "s|^|missing from $dir: |"
        comm -13 <(echo "$listed") <(echo "$found") | sed "s|^|not listed, but in $dir: |"
        failed=1
    fi
}
same_tree() {
    if ! diff -r "$1" "$2"; then
        echo "the trees $1 and $2 differ"
        failed=1
    fi
}
# same_bytes FIRST SECOND: the second build's package is the first, byte
# for byte; if not, says where, and what differs in the unpacked payloads.
same_bytes() {
    cmp -s "$1" "$2" && return 0
    echo "$2 is not $1: it differs $(where "$1" "$2")"
    failed=1
    case $1 in
        *.deb) dpkg-deb -x "$1" "$work/first" && dpkg-deb -x "$2" "$work/second" ;;
        *) (mkdir "$work/first" && cd "$work/first" && cmake -E tar xf "$1") &&
           (mkdir "$work/second" && cd "$work/second" && cmake -E tar xf "$2") ;;
    esac || exit 2
    diff -r "$work/first" "$work/second" > /dev/null &&
        echo "the files they hold are the same: the packing differs (its times, modes or order)"
    same_tree "$work/first" "$work/second"
    rm -rf "$work/first" "$work/second"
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
    work=$(mktemp -d) || exit 2
    trap 'rm -rf "$work"' EXIT
    # As root, lintian warns of it; that is no finding.
    found=$(TMPDIR=$work lintian -I --pedantic "$2" 2>&1 | grep -vx 'running with root privileges is not recommended!')
    [ -z "$found" ] || { printf '%s\n' "$found"; echo "lintian -I --pedantic finds the above in $2"; failed=1; }
    ;;
same-tree)
    same_tree "$2" "$3"
    ;;
files)
    shift
    files "$@"
    ;;
zip)
    zip=$2 exe=$3
    work=$(mktemp -d) || exit 2
    trap 'rm -rf "$work"' EXIT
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
rebuild)
    [ $# = 4 ] || usage
    src=$2 work=$3 first=$4
    rm -rf "$work" && mkdir -p "$work" || exit 2
    mapfile -t packages < <(cd "$first" && find . -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' \) | sed 's|^\./||' | LC_ALL=C sort)
    [ ${#packages[@]} -gt 0 ] || { echo "package.sh: rebuild: no package in $first" >&2; exit 2; }
    windows=OFF
    [[ " ${packages[*]}" = *.zip* ]] && windows=ON
    # Another zone, umask, locale and number of jobs than the first build.
    if ! (umask 027
          export TZ=Asia/Tokyo LC_ALL=C.UTF-8
          cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DGRUNDER_WINDOWS=$windows -DBUILD_TESTING=OFF &&
          cmake --build "$work/build" --parallel 3 &&
          bash "$here/../../release/release.sh" pack "$work/build" "$work/packages" &&
          { [ ! -f "$work/build/windows/CPackConfig.cmake" ] ||
            bash "$here/../../release/release.sh" pack "$work/build/windows" "$work/packages"; }
         ) > "$work/log" 2>&1; then
        cat "$work/log"
        echo "the second build failed"
        exit 1
    fi
    for package in "${packages[@]}"; do
        if [ -f "$work/packages/$package" ]; then
            same_bytes "$first/$package" "$work/packages/$package"
        else
            echo "the second build made no $package"
            failed=1
        fi
    done
    ;;
*)
    echo "package.sh: unknown check $1" >&2; usage ;;
esac
exit "$failed"
