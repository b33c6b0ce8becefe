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
#   failing-tests  fixed_number prints one wrong byte, a row of distance
#                  expects another distance, and a new folder of tests has a
#                  test that writes into the source tree
#   never-committed  the build needs a file that was never committed
#   export-ignored   .gitattributes leaves bench/ out of the archive
set -u
if [ $# != 3 ]; then
    sed -n 's/^#   \(real_tree\.sh .*\)/usage: \1/p' "$0" >&2
    exit 2
fi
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
    sed -i 's/\[=\[Distance: 12\\n\]=\]/[=[Distance: 13\\n]=]/' "$clone/tests/exercises/CMakeLists.txt"
    grep -q 'Distance: 13' "$clone/tests/exercises/CMakeLists.txt" || { echo "real_tree.sh: no row of distance to change"; exit 2; }
    mkdir "$clone/tests/stray"
    # shellcheck disable=SC2016  # the ${...} is CMake's
    echo 'add_test(NAME stray.writes COMMAND touch ${CMAKE_SOURCE_DIR}/stray)' > "$clone/tests/stray/CMakeLists.txt"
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
    echo "real_tree.sh: unknown faults $faults" >&2
    exit 2
    ;;
esac

# The last good release, which the failed one must leave as it was.
mkdir -p "$clone/build/release"
printf 'the last good release\n' > "$clone/build/release/grunder_0.9.0_amd64.deb"
(cd "$clone/build/release" && sha256sum grunder_0.9.0_amd64.deb > SHA256SUMS)
cd "$clone" || exit 2
exec bash "$here/../lib/judge.sh" --keeps=build/release "--tree=$tree" -- \
    bash -c 'cmake --preset default > configure.log 2>&1 || { cat configure.log; exit 2; }
        exec cmake --build build --target release'
