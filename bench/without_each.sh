#!/bin/bash
# Runs the README's test table on a machine without each optional package
# of its install line in turn (tests/lib/without.sh hides its programs), as
# a user who never installed it runs it (CI unset): a missing tool must
# disable the tests that need it, with its reason, and fail none. Prints,
# for each package, the tests that passed, were disabled or failed, and
# each reason ctest gave. Not a test: run it by hand, as root, after the
# packages are installed; it takes a whole table's time for each.
#
#   bench/without_each.sh [PACKAGE...]
set -u
src=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] || { echo "without_each.sh: hiding a package's programs needs root"; exit 2; }
# The line's packages but those the build cannot do without.
if [ $# = 0 ]; then
    read -ra all <<< "$(sed -n 's/^    sudo apt-get install \(.*[^ ]\) *$/\1/p' "$src/README.md")"
    set --
    for package in "${all[@]}"; do
        case $package in cmake | g++ | binutils) ;; *) set -- "$@" "$package" ;; esac
    done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$src" "$work/clone" || exit 2
cd "$work/clone" || exit 2
failed=0
for package in "$@"; do
    build=$work/build-$package
    # shellcheck disable=SC2016  # expanded by the inner shell
    bash tests/lib/without.sh "$work/hidden-$package" "$package" -- env -u CI bash -c '
        cmake -S . -B "$1" > "$1.configure.log" 2>&1 || { tail -n 20 "$1.configure.log"; exit 2; }
        cmake --build "$1" --parallel "$(nproc)" > "$1.build.log" 2>&1 || { tail -n 20 "$1.build.log"; exit 2; }
        ctest --test-dir "$1" -j "$(nproc)" > "$1.ctest.log" 2>&1' bash "$build"
    status=$?
    log=$build.ctest.log
    passed=$(grep -c ' Passed ' "$log" 2> /dev/null)
    disabled=$(grep -c 'Not Run (Disabled)' "$log" 2> /dev/null)
    failing=$(grep -E '\*\*\*(Failed|Timeout|Exception)' "$log" 2> /dev/null | sed 's/^.*Test *#[0-9]*: \([^ ]*\) .*/\1/' | paste -sd' ')
    printf 'without %s: status %s, %s passed, %s disabled, failed: [%s]\n' "$package" "$status" "$passed" "$disabled" "$failing"
    sed -n 's/^ctest: the tests that need it are disabled (Not Run): /    reason: /p' "$log" 2> /dev/null
    [ "$status" = 0 ] || failed=1
    rm -rf "$build" "$work/hidden-$package"
done
exit $failed
