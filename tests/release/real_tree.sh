#!/bin/bash
# Releases this project from a scratch clone with faults of one kind
# committed, as a developer would release it: the release must fail, name
# each cause, and leave the last good release, build/release/ of the
# clone, byte for byte as it was (judge.sh checks that, and that no process
# is left; the distcheck's tree is kept). The clone holds
# the tracked files as they stand in SOURCE-DIR, committed or not.
#
#   real_tree.sh FAULTS SOURCE-DIR WORK-DIR
#
# FAULTS is one of:
#   failing-tests  fixed_number prints one wrong byte, and a new folder of
#                  tests has a row that expects another output and a test
#                  that writes into the source tree
#   never-committed  the build needs a file that was never committed
#   export-ignored   .gitattributes leaves bench/ out of the archive
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 3 ] || usage
faults=$1 src=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 2
clone=$work/clone
tree=kept
bash "$here/../lib/snapshot.sh" "$src" "$clone" || exit 2
commit_all() {
    git -C "$clone" add -A && git -C "$clone" commit -qm "$1"
}

case $faults in
failing-tests)
    sed -i 's/95/96/' "$clone/exercises/fixed_number.cpp"
    mkdir "$clone/tests/stray"
    # shellcheck disable=SC2016  # the ${...} are CMake's
    printf '%s\n' 'transcript(stray.expects_another_output COMMAND printf 12 OUT 13)' \
        'add_test(NAME stray.writes COMMAND touch ${CMAKE_SOURCE_DIR}/stray)' > "$clone/tests/stray/CMakeLists.txt"
    commit_all "A wrong byte, a wrong row and a test that writes into its sources"
    ;;
never-committed)
    echo 'include(cmake/extra.cmake)' >> "$clone/CMakeLists.txt"
    commit_all "Needs cmake/extra.cmake"
    echo '# never committed' > "$clone/cmake/extra.cmake"
    ;;
export-ignored)
    echo 'bench/ export-ignore' >> "$clone/.gitattributes"
    commit_all "Leaves bench/ out of the archive"
    # Refused before the distcheck: there is no tree to keep.
    tree=none
    ;;
*)
    usage
    ;;
esac

# The last good release, which the failed one must leave as it was.
last_good_release "$clone/build/release" grunder_0.9.0_amd64.deb || exit 2
cd "$clone" || exit 2
exec bash "$here/../lib/judge.sh" --keeps=build/release "--tree=$tree" -- \
    bash -c 'cmake --preset default > configure.log 2>&1 || { cat configure.log; exit 2; }
        exec cmake --build build --target release'
