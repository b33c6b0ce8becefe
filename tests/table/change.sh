#!/bin/bash
# Makes one change in a scratch copy of the project (the current folder),
# then does what shows its effect on the test table; its output and status
# are that effect.
#
#   change.sh new-folder | unlabelled | edited | row-edited | both-edited | unsampled | leaves-tmp | ignores-tmpdir |
#             misplaced | undeclared-FOLDER |
#             undescribed | unshowable
set -u
# The configure of a copy, without the slow parts it does not need here.
configure() {
    cmake -S . -B build -DGRUNDER_WINDOWS=OFF -DGRUNDER_PACKAGE_TESTS=OFF "$@"
}
quietly() {
    "$@" > quiet.log 2>&1 || { cat quiet.log; echo "change.sh: $* failed"; exit 2; }
}
case ${1:-} in
new-folder)
    # One add_test in a new folder and nothing else: it is found, labelled
    # with the folder's name, and requires the build.
    mkdir tests/newfolder
    echo 'add_test(NAME newfolder.runs COMMAND true)' > tests/newfolder/CMakeLists.txt
    quietly configure
    ctest --test-dir build -N -L '^newfolder$' | grep -q 'newfolder.runs' ||
        { echo "newfolder.runs is not labelled newfolder"; exit 1; }
    ctest --test-dir build -N -R '^newfolder[.]runs$' | grep -q ': build$' ||
        { echo "newfolder.runs does not require the build"; exit 1; }
    ;;
unlabelled)
    echo 'add_test(NAME stray COMMAND true)' >> tests/CMakeLists.txt
    quietly configure
    exec bash tests/table/labelled.sh ctest build
    ;;
edited)
    # fixed_number, built, then changed to print 96: its row must see 96.
    quietly configure
    quietly cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    sed -i 's/95/96/' exercises/fixed_number.cpp
    exec ctest --test-dir build -R '^fixed_number[.]ninety_five$' --output-on-failure
    ;;
row-edited)
    # fixed_number's row, built, then changed to expect 96: the first ctest
    # must not pass on the row it read before the build configured anew.
    quietly configure
    quietly cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    sed -i 's/set(OUT_fixed_number \[=\[95/set(OUT_fixed_number [=[96/' tests/exercises/CMakeLists.txt
    grep -q 'OUT_fixed_number \[=\[96' tests/exercises/CMakeLists.txt || exit 2
    exec ctest --test-dir build -R '^fixed_number[.]ninety_five$' --output-on-failure
    ;;
both-edited)
    # The program and its row, built, then both changed to 96: the first
    # ctest fails and says to run it again; the second runs the new row.
    quietly configure
    quietly cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    sed -i 's/95/96/' exercises/fixed_number.cpp
    sed -i 's/set(OUT_fixed_number \[=\[95/set(OUT_fixed_number [=[96/' tests/exercises/CMakeLists.txt
    if ctest --test-dir build -R '^fixed_number[.]ninety_five$' --output-on-failure > first.log 2>&1; then
        cat first.log; echo "change.sh: the first ctest passed on the old row"; exit 1
    fi
    grep -qx '    run ctest again' first.log || { cat first.log; echo "change.sh: the first ctest does not say to run it again"; exit 1; }
    ctest --test-dir build -R '^fixed_number[.]ninety_five$' --output-on-failure > second.log 2>&1 ||
        { cat second.log; echo "change.sh: the second ctest failed"; exit 1; }
    ;;
unsampled)
    # fixed_number's one row without SAMPLE: its package run names the file
    # that should mark one.
    sed -i 's/^\(transcript(fixed_number\.ninety_five PROGRAM fixed_number\) SAMPLE /\1 /' tests/exercises/CMakeLists.txt
    grep -q '^transcript(fixed_number.ninety_five PROGRAM fixed_number STDIN' tests/exercises/CMakeLists.txt || exit 2
    quietly cmake -S . -B build -DGRUNDER_WINDOWS=OFF
    exec ctest --test-dir build -R '^package[.]deb_runs_fixed_number$' --output-on-failure
    ;;
leaves-tmp | ignores-tmpdir)
    # A test that leaves a file in its TMPDIR, or in the system's temporary
    # folder, which is this copy's TMPDIR: the row after the table names it
    # (the second where that folder is the run's own, as under CI). The
    # file is removed afterwards.
    mkdir tests/stray
    if [ "$1" = leaves-tmp ]; then
        # shellcheck disable=SC2016  # the $TMPDIR is the test's
        echo 'add_test(NAME stray.leaves COMMAND sh -c "touch \"$TMPDIR/stray\"")' > tests/stray/CMakeLists.txt
    else
        echo "add_test(NAME stray.leaves COMMAND touch \"$TMPDIR/stray\")" > tests/stray/CMakeLists.txt
    fi
    quietly configure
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
    sed -n 's/^#   \(change\.sh .*\)/usage: \1/p' "$0" >&2
    exit 2
    ;;
esac
