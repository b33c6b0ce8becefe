#!/bin/bash
# Checks of the release packages.
#
#   package.sh metadata DEB VERSION      control fields of the Debian package
#   package.sh same-tree DIR-A DIR-B     the same files, bit for bit
#   package.sh files DIR PATH...         DIR holds these files and no other
#   package.sh release DIR PACKAGE...    DIR holds the packages and a
#                                        SHA256SUMS that checks them
#   package.sh zip ZIP EXE               the zip holds the .exe and a README
#   package.sh rebuild SOURCE-DIR WORK-DIR DEB
#                                        a second build of the same source, in
#                                        another folder, packs the same payload
set -u
. "$(dirname "$0")/check.sh"
# files DIR PATH...: DIR holds these files, and no others.
files() {
    local dir=$1
    shift
    check "files in $dir" "$(printf '%s\n' "$@" | sort)" \
        "$(cd "$dir" && find . -not -type d | sed 's|^\./||' | sort)"
}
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
    ;;
same-tree)
    same_tree "$2" "$3"
    ;;
files)
    shift
    files "$@"
    ;;
release)
    dir=$2
    shift
    files "$@" SHA256SUMS
    # The lines sha256sum writes, two blanks between sum and name, which
    # sha256sum -c would also accept with one.
    grep -vE '^[0-9a-f]{64}  [^ /]+$' "$dir/SHA256SUMS" && { echo "lines above not as sha256sum writes them"; failed=1; }
    (cd "$dir" && sha256sum --strict -c SHA256SUMS) || failed=1
    ;;
zip)
    zip=$2 exe=$3
    work=$(mktemp -d) || exit 2
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && cmake -E tar xf "$zip") || exit 2
    check "files in the zip" "README.txt round_tally.exe" "$(cd "$work" && find . -type f | sed 's|^\./||' | sort | xargs)"
    cmp "$exe" "$work/round_tally.exe" || failed=1
    ;;
rebuild)
    src=$2 work=$3 deb=$4
    rm -rf "$work" && mkdir -p "$work" || exit 2
    cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
        -DGRUNDER_WINDOWS=OFF -DBUILD_TESTING=OFF > "$work/log" 2>&1 &&
        cmake --build "$work/build" >> "$work/log" 2>&1 &&
        (cd "$work/build" && cpack >> "$work/log" 2>&1) || { cat "$work/log"; exit 1; }
    dpkg-deb -x "$deb" "$work/first" &&
        dpkg-deb -x "$work/build/packages/$(basename "$deb")" "$work/second" || exit 1
    [ -x "$work/second/usr/libexec/grunder/arith_menu" ] || { echo "no programs in the second package"; exit 1; }
    same_tree "$work/first" "$work/second"
    ;;
*)
    echo "package.sh: unknown check $1" >&2; exit 2 ;;
esac
exit $failed
