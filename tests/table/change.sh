#!/bin/bash
# Makes one change in a scratch copy of the project (the current folder),
# then does what shows its effect on the test table; its output and status
# are that effect. The changes to a program and its rows are made to a
# program of the copy's own, probe, which prints 95, with its rows in
# tests/probe/, so that they touch no other area's rows.
#
#   change.sh without-package-tools | only-the-compiler | one-area | new-folder | unlabelled | all-labels | unplaced | own-form | edited | row-edited | both-edited | broken | stale | unsampled |
#             leaves-tmp | leaves-kept | leaves-top | ignores-tmpdir | misplaced | undeclared-FOLDER | undescribed | unshowable
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
# The configure of a copy, without the slow parts it does not need here.
configure() {
    cmake -S . -B build -DGRUNDER_WINDOWS=OFF -DGRUNDER_PACKAGE_TESTS=OFF -DGRUNDER_MACHINERY_TESTS=OFF "$@"
}
built() {
    quietly quiet.log configure
    quietly quiet.log cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
# probe [SAMPLE]: the program probe, declared with the others, and its rows:
# one that checks its output, marked SAMPLE if asked, and one that finds
# its own TMPDIR empty but for its driver's work folder, and one that finds
# that TMPDIR named after it.
probe() {
    mkdir probe tests/probe
    printf '// Prints 95.\n#include <cstdio>\n\nint main()\n{\n    puts("95");\n    return 0;\n}\n' > probe/probe.cpp
    # shellcheck disable=SC2016  # the backticks are the description's
    sed -i '/^console_program(distance /i console_program(probe probe/probe.cpp DESCRIPTION "Prints `95`.")' CMakeLists.txt
    cat > tests/probe/CMakeLists.txt << 'EOF'
transcript(probe.ninety_five PROGRAM probe SAMPLE STDIN all OUT [=[95\n]=])
transcript(probe.finds_its_tmpdir_empty COMMAND ${BASH} -c [=[ls -A "$TMPDIR" | { grep -v '^transcript[.]' || [ $? = 1 ]; }]=] bash OUT "")
transcript(probe.has_a_tmpdir_of_its_own COMMAND ${BASH} -c [=[basename "$TMPDIR"]=] bash OUT [=[probe.has_a_tmpdir_of_its_own\n]=])
EOF
    [ "${1:-}" = SAMPLE ] || sed -i 's/ SAMPLE / /' tests/probe/CMakeLists.txt
}
rows() { exec ctest --test-dir build -R '^probe[.]' --output-on-failure; }
case ${1:-} in
without-package-tools)
    # The whole default table, on a machine without dpkg-dev
    # and lintian (without.sh): every test that needs them, whichever area
    # defines it, is disabled, the reason said once, and no test fails.
    bash tests/lib/without.sh "$TMPDIR/hidden" dpkg-dev lintian -- env -u CI bash -c '
        hidden=()
        for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian; do
            command -v "$tool" > /dev/null || hidden+=("$tool")
        done
        echo "hidden: ${hidden[*]}"
        cmake -S . -B build -DGRUNDER_WINDOWS=OFF > configure.log 2>&1 || { cat configure.log; exit 2; }
        cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" > build.log 2>&1 || { cat build.log; exit 2; }
        exec ctest --test-dir build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"'
    status=$?
    rm -rf "$TMPDIR/hidden"
    exit $status
    ;;
only-the-compiler)
    # The README's quick start, as the page gives it, on a machine with
    # cmake and g++ alone (every other package of the pages' install lines
    # hidden, CI unset): it configures, builds and starts the calculator,
    # and the configure says what it leaves out in status lines, with no
    # warning.
    read -ra packages <<< "$(sed -n 's/^    sudo apt-get install \(.*[^ ]\) *$/\1/p' README.md HACKING.md | tr '\n' ' ')"
    hide=()
    for package in "${packages[@]}"; do
        case $package in cmake | g++ | binutils) ;; *) hide+=("$package") ;; esac
    done
    out=$(printf '0\n' | bash tests/lib/without.sh "$TMPDIR/hidden" "${hide[@]}" -- env -u CI bash tests/lib/readme.sh README.md quick-start 2>&1)
    status=$?
    rm -rf "$TMPDIR/hidden"
    printf '%s\n' "$out"
    [ $status = 0 ] || exit $status
    ! grep -n 'CMake Warning' <<< "$out" || { echo "change.sh: the quick start warned (above)"; exit 1; }
    ;;
new-folder)
    # One add_test in a new folder and nothing else: it is found, labelled
    # with the folder's name, and requires the build.
    mkdir tests/newfolder
    echo 'add_test(NAME newfolder.runs COMMAND true)' > tests/newfolder/CMakeLists.txt
    quietly quiet.log configure
    ctest --test-dir build -N -L '^newfolder$' | grep -q 'newfolder.runs' ||
        { echo "newfolder.runs is not labelled newfolder"; exit 1; }
    ctest --test-dir build -N -R '^newfolder[.]runs$' | grep -q ': build$' ||
        { echo "newfolder.runs does not require the build"; exit 1; }
    ;;
unlabelled)
    echo 'add_test(NAME stray COMMAND true)' >> tests/CMakeLists.txt
    quietly quiet.log configure
    exec bash tests/table/labelled.sh ctest build
    ;;
all-labels)
    # Every area's tests given every area's label: ctest -L calculator
    # would run the whole table.
    # shellcheck disable=SC2016  # the ${...} are CMake's
    sed -i 's/^\(    set_property(DIRECTORY ${area} PROPERTY LABELS\) ${area})$/\1 ${areas})/' tests/CMakeLists.txt
    # shellcheck disable=SC2016  # the ${...} are CMake's
    grep -q 'PROPERTY LABELS ${areas})' tests/CMakeLists.txt || exit 2
    quietly quiet.log configure
    exec bash tests/table/labelled.sh ctest build
    ;;
unplaced)
    # A raw add_test, which gives no place for its failure.
    mkdir tests/stray
    echo 'add_test(NAME stray.raw COMMAND true)' > tests/stray/CMakeLists.txt
    quietly quiet.log configure
    exec bash tests/table/placed.sh ctest build
    ;;
own-form)
    # An area with a form of its own, registered, whose row fails: it names
    # its place, the line that calls the form.
    mkdir tests/own
    # shellcheck disable=SC2016  # the ${...} are CMake's
    printf '%s\n' '# A form of this area.' 'register_form(greeting)' 'function(greeting name)' \
        '    good_run(${name} COMMAND sh -c "exit 1")' 'endfunction()' '' 'greeting(own.greets)' > tests/own/CMakeLists.txt
    quietly quiet.log configure
    bash tests/table/placed.sh ctest build || exit
    ctest --test-dir build -R '^own[.]greets$' --output-on-failure
    ;;
edited)
    # probe, built, then changed to print 96: its row must see 96.
    probe SAMPLE
    built
    sed -i 's/95/96/' probe/probe.cpp
    rows
    ;;
row-edited)
    # probe's row, built, then changed to expect 96: the first ctest must
    # not pass on the row it read before the build configured anew.
    probe SAMPLE
    built
    sed -i 's/\[=\[95/[=[96/' tests/probe/CMakeLists.txt
    rows
    ;;
both-edited)
    # The program and its row, built, then both changed to 96: the first
    # ctest fails and says to run it again; the second runs the new row.
    probe SAMPLE
    built
    sed -i 's/95/96/' probe/probe.cpp
    sed -i 's/\[=\[95/[=[96/' tests/probe/CMakeLists.txt
    if ctest --test-dir build -R '^probe[.]' --output-on-failure > first.log 2>&1; then
        cat first.log; echo "change.sh: the first ctest passed on the old row"; exit 1
    fi
    grep -qx '    run ctest again' first.log || { cat first.log; echo "change.sh: the first ctest does not say to run it again"; exit 1; }
    ctest --test-dir build -R '^probe[.]' --output-on-failure > second.log 2>&1 ||
        { cat second.log; echo "change.sh: the second ctest failed"; exit 1; }
    ;;
broken)
    # probe, built, then edited so that it no longer compiles: the test
    # build fails, and no row runs on the program built before.
    probe SAMPLE
    built
    sed -i 's/puts("95");/puts("95")/' probe/probe.cpp
    rows
    ;;
stale)
    # A file left in a row's TMPDIR, as an interrupted run leaves it: the
    # next run makes the TMPDIR anew, so the row finds it empty.
    probe SAMPLE
    built
    tag=$(sed -n 's/.*grunder-tests\.\([0-9a-f]*\).*/\1/p' build/tests/tests.cmake | head -n 1)
    mkdir -p "$TMPDIR/grunder-tests.$tag/probe.finds_its_tmpdir_empty" &&
        touch "$TMPDIR/grunder-tests.$tag/probe.finds_its_tmpdir_empty/stale" || exit 2
    rows
    ;;
one-area)
    # ctest on the folder of one area alone: its rows get their TMPDIRs too.
    probe
    built
    ctest --test-dir build/tests/probe --output-on-failure
    status=$?
    # No last row runs there, to remove the tests' folder.
    rm -rf "$TMPDIR"/grunder-tests.*
    exit $status
    ;;
unsampled)
    # probe without a row marked SAMPLE: its package run names the file
    # that should mark one.
    probe
    # A copy is no git checkout and no release archive: its packages take
    # their time from the environment.
    SOURCE_DATE_EPOCH=$(date +%s)
    export SOURCE_DATE_EPOCH
    quietly quiet.log configure -DGRUNDER_PACKAGE_TESTS=ON
    exec ctest --test-dir build -R '^packages[.]deb_runs_probe$' --output-on-failure
    ;;
leaves-tmp | leaves-kept | leaves-top | ignores-tmpdir)
    # A test that leaves a file in its TMPDIR, a folder there named as a
    # kept one that no keep switch asked for, a file beside the TMPDIRs in
    # none, or a file in the system's temporary folder, which is this copy's
    # TMPDIR: the row after the table names it and fails (the last only
    # where that folder is the run's own, as under CI). What it leaves is
    # removed afterwards.
    mkdir tests/stray
    # shellcheck disable=SC2016  # the $TMPDIR is the test's
    case $1 in
        leaves-tmp) echo 'add_test(NAME stray.leaves COMMAND sh -c "touch \"$TMPDIR/stray\"")' ;;
        leaves-kept) echo 'add_test(NAME stray.leaves COMMAND sh -c "mkdir \"$TMPDIR/x.kept\"")' ;;
        leaves-top) echo 'add_test(NAME stray.leaves COMMAND sh -c "touch \"$TMPDIR/../stray\"")' ;;
        ignores-tmpdir) echo "add_test(NAME stray.leaves COMMAND touch \"$TMPDIR/stray\")" ;;
    esac > tests/stray/CMakeLists.txt
    quietly quiet.log configure
    GRUNDER_PRIVATE_TMP=$TMPDIR ctest --test-dir build -R '^stray[.]' --output-on-failure
    status=$?
    rm -f "$TMPDIR/stray"
    exit $status
    ;;
misplaced)
    # A row of fixed_number in a new folder, on its first line.
    mkdir tests/elsewhere
    echo 'transcript(fixed_number.elsewhere PROGRAM fixed_number OUT 95)' > tests/elsewhere/CMakeLists.txt
    exec cmake -S . -B build -DGRUNDER_WINDOWS=OFF
    ;;
undeclared-*)
    # A source that nothing declares, in that folder (made if new).
    folder=${1#undeclared-}
    mkdir -p "$folder"
    cp exercises/fixed_number.cpp "$folder/stray.cpp"
    exec cmake -S . -B build -DGRUNDER_WINDOWS=OFF
    ;;
undescribed)
    # fixed_number declared without its description.
    sed -i '/^console_program(fixed_number /{N;s/ DESCRIPTION\n.*/)/}' CMakeLists.txt
    grep -qx 'console_program(fixed_number exercises/fixed_number.cpp)' CMakeLists.txt || exit 2
    exec cmake -S . -B build -DGRUNDER_WINDOWS=OFF
    ;;
unshowable)
    # A letter the manual page has no escape for.
    # shellcheck disable=SC2016  # the backticks are the description's
    sed -i 's/"Prints `95`\."/"Prints `95` in Øre."/' CMakeLists.txt
    grep -q 'in Øre' CMakeLists.txt || exit 2
    exec cmake -S . -B build -DGRUNDER_WINDOWS=OFF
    ;;
*)
    usage
    ;;
esac
