#!/bin/bash
# Does what the README tells a user to do, and the guide a maintainer, from
# the page's own text (lib/readme.sh runs each procedure), in a scratch
# clone of this project as it stands (lib/snapshot.sh), then checks what the
# procedure promises. The clone is WORK-DIR/clone: a user's first steps share
# one, made by quick-start, in the order a user takes them; every other case
# makes its own.
#
#   procedures.sh CASE SOURCE-DIR WORK-DIR [PAGE SED-EXPRESSION]
#
# With PAGE and SED-EXPRESSION, the case runs on a clone whose PAGE is
# broken by that expression, as a bad run of its check.
#
# CASE is one of:
#   quick-start      build and start the calculator, which ends on a 0
#   test-command     the packages are installed, and the test command runs
#                    every test the build defines
#   ci-packages      the packages the other workflows need are installed
#   rows             one program's rows, one area, one on the build as it
#                    is, everything but the package build, one area on N
#                    processors: each runs just what it says
#   flake-hunt       one area, in a random order, three times over, with
#                    twice as many jobs as processors: each test passes
#                    each time
#   wine-by-hand     round_tally.exe under Wine, in the tests' prefix
#   install          install under ~/.local, with a blank in the home's
#                    path, start a program, read the manual page as the
#                    README says, then uninstall: no file and no folder of
#                    the collection is left
#   change-prompt    a prompt changed in every place that holds it, and no
#                    other line of the pages
#   install-package  release, install the package into a copy of the
#                    system of its own (own_system.sh), start a program,
#                    read the manual page, remove it: nothing of it is left,
#                    and the machine's own packages are as they were
#   add-program-puts, add-program-printf
#                    a program added in its five places, printing with puts
#                    (then every test runs) or with printf (then its rows,
#                    its package run and the linkage rows run)
#   add-program-without-PIECE
#                    the same with one piece left out (module, declaration,
#                    rows, readme, contents), run just as far as the step
#                    that must name it
#   new-version      the changelog entry, a commit, a release: everything
#                    says 1.0.1
#   source-archive   the archive, unpacked where git finds no repository,
#                    builds and passes every test, those of the machinery
#                    too, as root on a machine without git
#   release-INT, release-TERM
#                    a release, signalled once its distcheck builds:
#                    judge.sh checks the folder, processes and TMPDIR
#   failures         the guide's failing row and failing bad run, each of
#                    which must fail at its last command and print what the
#                    guide shows under it, the row keeping its work folder
#   procedures-ran   every procedure of either page ran in this run (each
#                    one run notes itself in GRUNDER_PROCEDURES_RAN)
#
# The tables these procedures run are nested in the outer one: they leave
# out the tests of the test machinery (GRUNDER_MACHINERY_TESTS=OFF), which
# the outer run has, and build with the processors the test was given
# (CMAKE_BUILD_PARALLEL_LEVEL, set by its row).
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
{ [ $# = 3 ] || [ $# = 5 ]; } || usage
case=$1 src=$2 work=$3 broken_page=${4:-} broken_by=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
lib=$(cd "$here/../lib" && pwd)
clone=$work/clone
export GRUNDER_MACHINERY_TESTS=OFF
# procedure PAGE NAME: the procedure NAME of PAGE, from the clone's text.
procedure() { bash "$lib/readme.sh" "$@"; }
# The clone, with the page broken as asked: the sed expression must change it.
fresh() {
    rm -rf "$work" && mkdir -p "$work" && bash "$lib/snapshot.sh" "$src" "$clone" && cd "$clone" || exit 2
    [ -n "$broken_page" ] || return 0
    cp "$broken_page" "$work/page.before" && sed -i "$broken_by" "$broken_page" || exit 2
    ! cmp -s "$work/page.before" "$broken_page" || { echo "procedures.sh: $broken_by changes nothing in $broken_page"; exit 2; }
}
# The clone of the first steps, which quick-start built; a case with a
# broken page builds a clone of its own first, as quick-start does.
first() {
    if [ -n "$broken_page" ]; then
        fresh
        { cmake --preset default && cmake --build --preset default; } > "$work/built.log" 2>&1 || { cat "$work/built.log"; exit 2; }
        return
    fi
    [ -d "$clone/build" ] || { echo "procedures.sh: no clone built by quick-start in $clone"; exit 2; }
    cd "$clone" || exit 2
}
fail() { echo "procedures.sh: $*"; failed=1; }
version=$(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version) || exit 2
# The procedures run in a user's locale, not in the C locale of the checks.
export LC_ALL=C.UTF-8

# listed ARGS...: the tests ctest --test-dir build ARGS would run, sorted,
# the fixtures it adds among them.
listed() { tests_of build "$@"; }
# ran: the tests a ctest run's output on standard input shows, sorted.
ran() { sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*/\1/p' | LC_ALL=C sort; }
# same WHAT EXPECTED ACTUAL: the two lists of tests are the same, or what
# differs is named.
same() {
    [ "$2" = "$3" ] && return
    fail "$1 ran other tests than it says:"
    diff <(echo "$2") <(echo "$3") | sed -n 's/^< /  not run: /p; s/^> /  run too: /p'
}

case $case in
quick-start)
    fresh
    out=$(printf '0\n' | procedure README.md quick-start) || { printf '%s\n' "$out"; exit 1; }
    [[ $out == *'Vilken operation vill du utf'* ]] || { printf '%s\n' "$out"; fail "the calculator did not start"; }
    ;;
ci-packages)
    first
    procedure HACKING.md ci-packages || exit 1
    ;;
test-command)
    first
    procedure README.md test-command || exit 1
    # Every test the build defines, in the test step's own record, which
    # only the default test preset's run writes.
    passed=""
    if [ -f build/junit-default.xml ]; then
        passed=$(passed_in build/junit-default.xml | LC_ALL=C sort)
    else
        fail "the test command ran no test preset default: build/junit-default.xml, its record, is missing"
    fi
    same "the test command" "$(listed)" "$passed"
    ;;
rows)
    first
    out=$(procedure HACKING.md rows) || { printf '%s\n' "$out"; exit 1; }
    printf '%s\n' "$out"
    # One piece of output for each ctest, each as its "Test project" line
    # begins it.
    awk -v dir="$work/run" '/^Test project / { n++ } n { print > (dir "." n) }' <<< "$out"
    build=$(listed -R '^build$')
    same "ctest -R '^arith_menu\\.'" "$(listed -R '^arith_menu\.')" "$(ran < "$work/run.1")"
    same "ctest -L calculator" "$(listed -L '^calculator$')" "$(ran < "$work/run.2")"
    same "ctest --test-dir build/tests/calculator" "$(listed -L '^calculator$' -FA . | grep -vx build)" "$(ran < "$work/run.3")"
    same "ctest -LE packages" "$(comm -23 <(listed) <(listed -L '^packages$' -FA .))" "$(ran < "$work/run.4")"
    same "ctest -L tally" "$(listed -L '^tally$')" "$(ran < "$work/run.5")"
    [ -z "$build" ] || [ ! -f "$work/run.6" ] || fail "more ctest runs than five"
    ;;
flake-hunt)
    first
    out=$(procedure HACKING.md flake-hunt) || { printf '%s\n' "$out"; exit 1; }
    printf '%s\n' "$out"
    # Every test of the area ran three times, and passed each time.
    runs=$(listed -L '^calculator$' -FA . | grep -vx build | while IFS= read -r test; do
        grep -cE "Test +#[0-9]+: ${test//./\\.} \.+ +Passed" <<< "$out"
    done | sort -u | paste -sd' ')
    check "the times each test of the area passed" 3 "$runs"
    ;;
wine-by-hand)
    first
    out=$(procedure README.md wine-by-hand) || { printf '%s\n' "$out"; exit 1; }
    # Wine's server lingers a few seconds after its last program, and
    # leaves its folder in TMPDIR, as it does for a user in /tmp.
    WINEPREFIX=$clone/build/tests/windows/wineprefix /usr/lib/wine/wineserver -w
    rm -rf "${TMPDIR:?}"/wine-*
    check "round_tally.exe by hand, its line of round 10" "Omgång 10: 20 25 25" "$(tail -n 1 <<< "$out" | tr -d '\r')"
    if [ "$failed" != 0 ]; then
        # The page sends Wine's words away; for the log of a failure, what
        # Wine says on the same run, in the same prefix. The test has failed
        # already, whatever this prints.
        echo "procedures.sh: the same run with Wine's standard error shown:"
        ls -ld "$TMPDIR"
        WINEPREFIX=$clone/build/tests/windows/wineprefix WINEDLLOVERRIDES=mscoree,mshtml= \
            /usr/lib/wine/wine64 build/windows/bin/round_tally.exe 2>&1 | tail -n 20
        WINEPREFIX=$clone/build/tests/windows/wineprefix /usr/lib/wine/wineserver -w
        rm -rf "${TMPDIR:?}"/wine-*
    fi
    ;;
install)
    first
    # A home whose path has a blank, as a user's may.
    export HOME="$work/a home"
    mkdir -p "$HOME"
    # Wide enough that man breaks no line of the page.
    out=$(printf '0\n' | MANWIDTH=1000 procedure README.md install) || { printf '%s\n' "$out"; exit 1; }
    [[ $out == *'Vilken operation vill du utf'* ]] || { printf '%s\n' "$out"; fail "the installed calculator did not start"; }
    [[ $out == *"$HOME/.local/libexec/grunder/"* ]] || { printf '%s\n' "$out"; fail "the manual page, read as the README says, does not name $HOME/.local/libexec/grunder/"; }
    procedure README.md uninstall || exit 1
    # Nothing of the collection: no file, and of the folders the install
    # made, only empty ones that other software shares.
    left=$(cd "$HOME/.local" && { find . -mindepth 1 ! -type d; find . -mindepth 1 -type d |
        grep -vxE '[.]/(libexec|lib|share|share/doc|share/man|share/man/man7)'; } | LC_ALL=C sort)
    [ -z "$left" ] || { fail "left under $HOME/.local after the uninstall:"; echo "$left"; }
    ;;
change-prompt)
    first
    cp README.md "$work/README.before" && cp HACKING.md "$work/HACKING.before" || exit 2
    procedure HACKING.md change-prompt || exit 1
    grep -q 'Och det andra talet: ' calculator/arith_menu.cpp || fail "the prompt did not change"
    # The guide, where the procedure stands, is as it was; the README
    # changed in the lines of its session that hold the prompt, and no
    # other.
    cmp -s HACKING.md "$work/HACKING.before" || { fail "the procedure changed its own page, HACKING.md:"; diff "$work/HACKING.before" HACKING.md; }
    changed=$(diff "$work/README.before" README.md | sed -n 's/^> //p')
    [ -n "$changed" ] || fail "the README's session did not change"
    while IFS= read -r line; do
        [[ $line == '    Och det andra talet: '* ]] || fail "the procedure changed a line of README.md outside its session: $line"
    done <<< "$changed"
    ;;
install-package)
    fresh
    procedure README.md release || exit 1
    before=$(dpkg-query -W -f='${Status} ${Version}\n' grunder 2> /dev/null)
    out=$(printf '0\n' | bash "$here/own_system.sh" "$work/system" bash -c '
        bash "$1" README.md install-package || exit 1
        left=$(dpkg-query -W -f="\${Status}" grunder 2> /dev/null | grep " installed$"
               find /usr/libexec/grunder /usr/lib/grunder /usr/share/doc/grunder /usr/share/man/man7/grunder.7.gz 2> /dev/null)
        [ -z "$left" ] || { echo "procedures.sh: left after the package was removed:"; echo "$left"; exit 1; }' \
        bash "$lib/readme.sh") || { printf '%s\n' "$out"; exit 1; }
    printf '%s\n' "$out"
    [[ $out == *'Vilken operation vill du utf'* ]] || fail "the package's calculator did not start"
    [[ $out == *'/usr/libexec/grunder/'* ]] || fail "man grunder did not show the page"
    check "the machine's own grunder package, before and after" "$before" "$(dpkg-query -W -f='${Status} ${Version}\n' grunder 2> /dev/null)"
    ;;
add-program-*)
    fresh
    kind=${case#add-program-}
    for piece in module declaration rows readme contents; do
        [ "$kind" = "without-$piece" ] && continue
        procedure HACKING.md "add-program-$piece" || exit 1
        if [ "$piece" = module ] && [ "$kind" = printf ]; then
            sed -i 's/puts("Hej!");/printf("Hej!\\n");/' exercises/hej.cpp
            grep -q 'printf("Hej!\\n");' exercises/hej.cpp || exit 2
        fi
    done
    # What the new program prints with, as its source stands.
    for call in puts printf; do
        grep -q "^ *$call(\"Hej!" exercises/hej.cpp 2> /dev/null && echo "procedures.sh: hej prints with $call"
    done
    # Built and checked as far as the piece left out shows, or all of it.
    checked() {
        cmake --preset default > configure.log 2>&1 || { cat configure.log; exit 1; }
        exec ctest --preset default --output-on-failure "$@"
    }
    case $kind in
        puts) procedure HACKING.md add-program-check || exit 1 ;;
        printf)
            cmake --preset default > configure.log 2>&1 || { cat configure.log; exit 1; }
            ctest --preset default --output-on-failure \
                -R '^(hej[.]|linkage[.]|docs[.]readme_describes_each_program_as_declared$|packages[.]deb_runs_hej$)' || exit 1
            # The linkage rows, which hold the fortified printf, ran and
            # passed, as the run's own record says.
            linkage=$(listed -R '^linkage[.]' -FA .)
            [ -n "$linkage" ] || fail "the build defines no linkage row"
            unpassed=$(LC_ALL=C comm -23 <(echo "$linkage") <(passed_in build/junit-default.xml | LC_ALL=C sort))
            [ -z "$unpassed" ] || fail "these linkage rows did not pass on hej: $(paste -sd' ' <<< "$unpassed")"
            echo "procedures.sh: the linkage rows passed on hej: $(paste -sd' ' <<< "$linkage")"
            ;;
        without-module | without-declaration) exec cmake --preset default ;;
        without-rows) checked -R '^packages[.]deb_runs_hej$' ;;
        without-readme) checked -R '^docs[.]readme_describes_each_program_as_declared$' ;;
        without-contents) checked -R '^packages[.]deb_holds_what_a_release_lists$' ;;
        *) usage ;;
    esac
    ;;
new-version)
    fresh
    procedure HACKING.md new-version || exit 1
    next=$(dpkg-parsechangelog -l packaging/changelog -S Version)
    [ "$next" != "$version" ] || { fail "the version is still $version"; exit 1; }
    procedure README.md release || exit 1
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
    # The README's own, from the clone: the archive is not its checkout. As
    # a user types it, the machinery's tests and all; and, as root, on a
    # machine without git, as the README says it builds.
    unset GRUNDER_MACHINERY_TESTS
    if as_root; then
        bash "$lib/without.sh" "$TMPDIR/without-git" git -- env -u CI bash -c '
            ! command -v git > /dev/null || { echo "procedures.sh: git is still there"; exit 2; }
            exec bash "$@"' bash "$lib/readme.sh" "$clone/README.md" source-archive
        status=$?
        rm -rf "$TMPDIR/without-git"
    else
        procedure "$clone/README.md" source-archive
        status=$?
    fi
    chmod -R u+w "$TMPDIR/archive" && rm -rf "$TMPDIR/archive"
    exit $status
    ;;
failures)
    fresh
    # The guide's bad run is a test of the machinery.
    export GRUNDER_MACHINERY_TESTS=ON
    for name in failing-row failing-bad-run; do
        out=$(procedure HACKING.md "$name")
        status=$?
        printf '%s\n' "$out"
        shown=$(marks HACKING.md "output: $name") || { fail "HACKING.md shows no output of $name: $shown"; continue; }
        shown=$(cut -f2- <<< "$shown")
        { [ $status != 0 ] && [[ $(tail -n 1 <<< "$out") == "HACKING.md:"*": status 8" ]]; } ||
            fail "$name did not fail at its last command, ctest"
        [[ $out == *"$shown"* ]] || fail "$name does not print what HACKING.md shows under it"
        [ "$name" = failing-row ] || continue
        kept=$(sed -n 's/^transcript.sh: kept its work folder, \(.*\.kept\)$/\1/p' <<< "$out")
        { [ -n "$kept" ] && [ -f "$kept/expected" ] && [ -f "$kept/out" ]; } ||
            fail "the failing row kept no work folder with what it expected and got [$kept]"
    done
    ;;
procedures-ran)
    # The pages' procedures, each as PAGE NAME, against those that ran in
    # this run, as readme.sh noted them in GRUNDER_PROCEDURES_RAN.
    marked=$(for page in README.md HACKING.md; do
        marks --list "$src/$page" | sed -n "s/^[0-9]*\tprocedure: /$page /p"
    done | LC_ALL=C sort -u)
    ran=$(LC_ALL=C sort -u "$GRUNDER_PROCEDURES_RAN" 2> /dev/null)
    missing=$(LC_ALL=C comm -23 <(echo "$marked") <(echo "$ran"))
    [ -z "$missing" ] || { fail "these procedures ran in no test of this run:"; echo "$missing"; }
    ;;
release-INT | release-TERM)
    fresh
    signal=${case#release-}
    # The last good release, which the interrupted one must leave as it was.
    last_good_release build/release grunder_0.9.0_amd64.deb || exit 2
    # (The judge says that it is byte for byte as it was.)
    exec bash "$lib/judge.sh" --keeps=build/release -- bash "$here/interrupt.sh" "$signal" bash "$lib/readme.sh" README.md release
    ;;
*)
    usage
    ;;
esac
exit "$failed"
