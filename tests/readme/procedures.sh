#!/bin/bash
# Does what the README tells a user to do, from the README's own text
# (lib/readme.sh runs each procedure), in a scratch clone of this project as
# it stands (lib/snapshot.sh), then checks what the procedure promises. The
# clone is WORK-DIR/clone: the first procedures of a user share one, made by
# quick-start; every other case makes its own.
#
#   procedures.sh CASE SOURCE-DIR WORK-DIR
#
# CASE is one of:
#   quick-start      build and start the calculator, which ends on a 0
#   test-command     the packages are installed, and every test passes
#   rows             one program's rows, one area, one on the build as it is
#   wine-by-hand     round_tally.exe under Wine, in the tests' prefix
#   install          install under ~/.local, start a program, read the
#                    manual page's paths, then uninstall: nothing is left
#   install-package  release, install the package into the system (as
#                    root), start a program, read the manual page, remove
#                    it: nothing of it is left
#   change-prompt    a prompt changed in every place that holds it
#   add-program-puts, add-program-printf
#                    a program added in its five places, printing with puts
#                    or with printf
#   add-program-without-PIECE
#                    the same with one piece left out (module, declaration,
#                    rows, readme, contents), which must be named
#   new-version      the README's changelog entry, a commit, a release:
#                    everything says 1.0.1
#   source-archive   the archive, unpacked where git finds no repository,
#                    builds and passes every test
#   release-INT, release-TERM
#                    a release, signalled once its distcheck's tests run:
#                    judge.sh checks the folder, processes and TMPDIR
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 3 ] || usage
case=$1 src=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
lib=$(cd "$here/../lib" && pwd)
clone=$work/clone
procedure() { bash "$lib/readme.sh" README.md "$@"; }
fresh() {
    rm -rf "$work" && mkdir -p "$work" && bash "$lib/snapshot.sh" "$src" "$clone" && cd "$clone" || exit 2
}
version=$(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version) || exit 2
# The procedures run in a user's locale, not in the C locale of the checks.
export LC_ALL=C.UTF-8

case $case in
quick-start)
    fresh
    out=$(printf '0\n' | procedure quick-start) || { printf '%s\n' "$out"; exit 1; }
    [[ $out == *'Vilken operation vill du utf'* ]] || { printf '%s\n' "$out"; echo "procedures.sh: the calculator did not start"; exit 1; }
    ;;
test-command | rows | wine-by-hand | install | install-package)
    [ -d "$clone/build" ] || { echo "procedures.sh: no clone built by quick-start in $clone"; exit 2; }
    cd "$clone" || exit 2
    case $case in
    test-command | rows) procedure "$case" || exit 1 ;;
    wine-by-hand)
        out=$(procedure wine-by-hand) || { printf '%s\n' "$out"; exit 1; }
        # Wine's server lingers a few seconds after its last program, and
        # leaves its folder in TMPDIR, as it does for a user in /tmp.
        WINEPREFIX=$clone/build/tests/windows/wineprefix /usr/lib/wine/wineserver -w
        rm -rf "${TMPDIR:?}"/wine-*
        check "round_tally.exe by hand, its line of round 10" "Omgång 10: 20 25 25" "$(tail -n 1 <<< "$out" | tr -d '\r')"
        ;;
    install)
        export HOME=$work/home
        mkdir -p "$HOME"
        out=$(printf '0\n' | procedure install) || { printf '%s\n' "$out"; exit 1; }
        [[ $out == *'Vilken operation vill du utf'* ]] || { printf '%s\n' "$out"; echo "procedures.sh: the installed calculator did not start"; exit 1; }
        page=$(gzip -dc "$HOME/.local/share/man/man7/grunder.7.gz") || exit 1
        roff=${HOME//-/\\-}
        grep -qxF ".I $roff/.local/libexec/grunder/" <<< "$page" ||
            { echo "procedures.sh: the installed manual page does not name $HOME/.local/libexec/grunder/"; failed=1; }
        procedure uninstall || exit 1
        left=$(find "$HOME/.local" -name '*grunder*' -o -type f | LC_ALL=C sort)
        [ -z "$left" ] || { echo "procedures.sh: left under $HOME/.local after the uninstall:"; echo "$left"; failed=1; }
        ;;
    install-package)
        dpkg-query -W grunder > /dev/null 2>&1 && { echo "procedures.sh: grunder is installed already"; exit 2; }
        procedure release || exit 1
        cd "$clone" || exit 2
        out=$(printf '0\n' | procedure install-package) || { printf '%s\n' "$out"; exit 1; }
        [[ $out == *'Vilken operation vill du utf'* ]] || { printf '%s\n' "$out"; echo "procedures.sh: the package's calculator did not start"; exit 1; }
        [[ $out == *'/usr/libexec/grunder/'* ]] || { printf '%s\n' "$out"; echo "procedures.sh: man grunder did not show the page"; exit 1; }
        left=$(dpkg-query -W grunder 2> /dev/null; find /usr/libexec/grunder /usr/lib/grunder /usr/share/doc/grunder /usr/share/man/man7/grunder.7.gz 2> /dev/null)
        [ -z "$left" ] || { echo "procedures.sh: left after the package's removal:"; echo "$left"; failed=1; }
        ;;
    esac
    ;;
change-prompt)
    fresh
    procedure change-prompt || exit 1
    grep -q 'Och det andra talet: ' calculator/arith_menu.cpp || { echo "procedures.sh: the prompt did not change"; exit 1; }
    ;;
add-program-*)
    fresh
    kind=${case#add-program-}
    for piece in module declaration rows readme contents; do
        [ "$kind" = "without-$piece" ] && continue
        procedure "add-program-$piece" || exit 1
        if [ "$piece" = module ] && [ "$kind" = printf ]; then
            sed -i 's/puts("Hej!");/printf("Hej!\\n");/' exercises/hej.cpp
            grep -q 'printf("Hej!\\n");' exercises/hej.cpp || exit 2
        fi
    done
    procedure add-program-check || exit 1
    ;;
new-version)
    fresh
    procedure new-version || exit 1
    procedure release || exit 1
    next=$(dpkg-parsechangelog -l packaging/changelog -S Version)
    [ "$next" != "$version" ] || { echo "procedures.sh: the version is still $version"; exit 1; }
    check "the release's artefacts" "grunder-$next-win64.zip grunder-$next.tar.gz grunder_${next}_amd64.deb SHA256SUMS" \
        "$(cd build/release && find . -mindepth 1 -printf '%P\n' | grep -vx SHA256SUMS | LC_ALL=C sort | paste -sd' ') SHA256SUMS"
    check "the package's Version" "$next" "$(dpkg-deb -f "build/release/grunder_${next}_amd64.deb" Version)"
    date=$(dpkg-parsechangelog -l packaging/changelog -S Date)
    check "the manual page's title line" ".TH GRUNDER 7 $(date -u -d "$(cut -d' ' -f2-4 <<< "$date")" +%F) \"grunder $next\" \"grunder\"" \
        "$(dpkg-deb --fsys-tarfile "build/release/grunder_${next}_amd64.deb" | tar -xOf - ./usr/share/man/man7/grunder.7.gz | gzip -dc | grep '^\.TH ')"
    echo "SHA256SUMS of $next:"
    cat build/release/SHA256SUMS
    ;;
source-archive)
    fresh
    mkdir -p "$TMPDIR/archive" || exit 2
    bash "$lib/../../release/release.sh" archive "$clone" "$TMPDIR/archive/grunder-$version.tar.gz" "grunder-$version" || exit 2
    cd "$TMPDIR/archive" || exit 2
    git rev-parse 2> /dev/null && { echo "procedures.sh: $TMPDIR is inside a git checkout"; exit 2; }
    # The README's own, from the clone: the archive is not its checkout.
    bash "$lib/readme.sh" "$clone/README.md" source-archive
    status=$?
    chmod -R u+w "$TMPDIR/archive" && rm -rf "$TMPDIR/archive"
    exit $status
    ;;
release-INT | release-TERM)
    fresh
    signal=${case#release-}
    # The last good release, which the interrupted one must leave as it was.
    mkdir -p build/release
    printf 'the last good release\n' > build/release/grunder_0.9.0_amd64.deb
    (cd build/release && sha256sum grunder_0.9.0_amd64.deb > SHA256SUMS)
    exec bash "$lib/judge.sh" --keeps=build/release -- bash "$here/interrupt.sh" "$signal" bash "$lib/readme.sh" README.md release
    ;;
*)
    usage
    ;;
esac
exit "$failed"
