#!/bin/bash
# Checks of the release packages.
#
#   package.sh metadata DEB VERSION      control fields of the Debian package
#   package.sh same-tree DIR-A DIR-B     the same files, bit for bit
#   package.sh files DIR PATH...         DIR holds these files and no other
#   package.sh release DIR PACKAGE...    DIR holds the packages and a
#                                        SHA256SUMS that names each once
#                                        and checks them
#   package.sh zip ZIP EXE               the zip holds the .exe and a README
#   package.sh rebuild SOURCE-DIR WORK-DIR DEB
#                                        a second build of the same source, in
#                                        another folder, packs the same payload
set -u
# shellcheck source=check.sh
. "$(dirname "$0")/check.sh"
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
    shift 2
    [ $# -gt 0 ] || { echo "package.sh: release: no packages named" >&2; exit 2; }
    files "$dir" "$@" SHA256SUMS
    check "packages named in SHA256SUMS" "$(printf '%s\n' "$@" | sort | paste -sd' ')" \
        "$(sed 's/^[^ ]* *//' "$dir/SHA256SUMS" | sort | paste -sd' ')"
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
    cmp -s "$exe" "$work/round_tally.exe" || { echo "round_tally.exe in the zip is not $exe"; failed=1; }
    ;;
rebuild)
    src=$2 work=$3 deb=$4
    rm -rf "$work" && mkdir -p "$work" || exit 2
    if ! { cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
                 -DGRUNDER_WINDOWS=OFF -DBUILD_TESTING=OFF &&
           cmake --build "$work/build" &&
           (cd "$work/build" && cpack); } > "$work/log" 2>&1; then
        cat "$work/log"
        echo "the second build failed"
        exit 1
    fi
    second=$work/build/packages/$(basename "$deb")
    [ -f "$second" ] || { echo "the second build made no $(basename "$deb")"; exit 1; }
    { dpkg-deb -x "$deb" "$work/first" && dpkg-deb -x "$second" "$work/second"; } || exit 2
    same_tree "$work/first" "$work/second"
    ;;
*)
    echo "package.sh: unknown check $1" >&2; usage ;;
esac
exit "$failed"
