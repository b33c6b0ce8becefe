#!/bin/bash
# shellcheck disable=SC2016  # commands for reprotest and CMake, written as they stand
# Checks reproducibility as the reproducible-builds project checks it:
# reprotest builds twice, in a scratch clone of this project as it stands,
# the second time under its variations, and diffoscope shows what differs.
#
#   reprotest.sh CASE SOURCE-DIR WORK-DIR
#
# release: the release of the clone, under every variation reprotest can
#   apply here, must give the same artefacts, SHA256SUMS among them. It
#   cannot vary the file order (that needs FUSE), the user and group (other
#   users), the host and domain names (namespaces) or the kernel. Each
#   release first notes what each variation it names changes (the date, the
#   zone, the umask, the locale, its folder, the names of its environment,
#   its home, its PATH, its processors, its ASLR), and each must differ
#   between the two: the run is shown to apply every variation it names.
# time, timezone, umask, locales, build_path, environment, home, exec_path,
# num_cpus: a fault that makes the packages depend on that one thing is
#   committed in the clone, and the packing, under that variation alone,
#   must differ: each variation the project promises is shown in force.
# none: no fault and no variation, so that reprotest finds no difference,
#   and the check fails, saying so.
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 3 ] || usage
case=$1 src=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 2
clone=$work/clone
bash "$here/../lib/snapshot.sh" "$src" "$clone" || exit 2
cd "$clone" || exit 2

# The builds get the processors the test was given, or all.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# The packing alone, as the release packs: the build's packages from
# release.sh pack, into out/.
pack='cmake -S . -B b -DBUILD_TESTING=OFF -DGRUNDER_WINDOWS=OFF > /dev/null &&
    cmake --build b --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" > /dev/null &&
    bash release/release.sh pack "$PWD/b" "$PWD/out" > /dev/null'
# readme_line COMMAND: the README the package installs gains a line that
# COMMAND prints as the build is configured (not as it is packed: cpack
# packs in UTC, whatever the zone).
readme_line() {
    printf '%s\n' "execute_process(COMMAND sh -c [==[$1]==] OUTPUT_VARIABLE value)" \
        'file(APPEND "${CMAKE_BINARY_DIR}/packaging/README.in" "${value}")' >> cmake/packaging.cmake
    git commit -qam "The installed README depends on one thing"
}
variations="-all,+$case"
case $case in
    release)
        mkdir "$work/witness" || exit 2
        # What each variation changes, noted as the release begins, in a file
        # of the witness folder named after the build's own folder.
        witness="{ printf '%s\\n' \"time \$(date -u +%F)\" \"timezone \$(date +%z)\" \"umask \$(umask)\" \
            \"locales \${LC_ALL:-} \${LANG:-}\" \"build_path \$PWD\" \"environment \$(env | cut -d= -f1 | LC_ALL=C sort | md5sum | cut -c1-12)\" \
            \"home \$HOME\" \"exec_path \$PATH\" \"num_cpus \$(nproc)\" \"aslr \$(cat /proc/self/personality)\"; } \
            > $work/witness/\$(pwd | md5sum | cut -c1-12)"
        build="$witness && cmake --workflow --preset release > release.log 2>&1 || { cat release.log; exit 1; }"
        artefacts='build/release/*'
        variations=+all,-fileordering,-domain_host,-user_group,-kernel ;;
    time) readme_line 'date -u +%Y-%m' ;;
    timezone) readme_line 'date +%z' ;;
    locales) readme_line 'date -u -d @0 +%A' ;;
    build_path) readme_line 'pwd' ;;
    environment) readme_line 'env | cut -d= -f1 | LC_ALL=C sort' ;;
    home) readme_line 'echo "$HOME"' ;;
    exec_path) readme_line 'echo "$PATH"' ;;
    num_cpus) readme_line 'nproc' ;;
    none)
        # No fault, and no variation: the packing must not differ.
        variations=-all ;;
    umask)
        # Packed under the caller's umask.
        sed -i 's/(umask 022 \&\& cd "$1"/(cd "$1"/' release/release.sh
        grep -q '(cd "$1" && cpack' release/release.sh || exit 2
        git commit -qam "Pack under the caller's umask" ;;
    *) echo "reprotest.sh: unknown case $case" >&2; exit 2 ;;
esac
if [ "$case" != release ]; then
    build=$pack
    artefacts='out/*.deb'
fi
# reprotest's control build uses the fewest processors it is given, its
# second build more, up to all of them: the fewest are those the test was
# given, where the machine has more. For the release, what reprotest
# varies is said.
options=()
[ "$case" = release ] && options=(--verbosity=1)
[ "$(nproc)" -gt "$jobs" ] && options+=(--min-cpus="$jobs")
reprotest "${options[@]}" --variations="$variations" --store-dir="$work/store" -c "$build" . "$artefacts" \
    > "$work/reprotest.log" 2>&1
status=$?
if [ "$case" = release ]; then
    grep -v '^│' "$work/reprotest.log"
    [ $status = 0 ] || { echo "reprotest.sh: the release differs under reprotest's variations (above)"; exit 1; }
    echo "reprotest.sh: SHA256SUMS of both releases:"
    cat "$work/store/control/source-root/build/release/SHA256SUMS"
    cmp -s "$work/store/control/source-root/build/release/SHA256SUMS" \
        "$work/store/experiment-1/source-root/build/release/SHA256SUMS" ||
        { echo "reprotest.sh: the two SHA256SUMS differ"; exit 1; }
    mapfile -t noted < <(find "$work/witness" -type f | sort)
    [ ${#noted[@]} = 2 ] || { echo "reprotest.sh: ${#noted[@]} releases noted what they ran under, not two (the same folder twice?)"; exit 1; }
    same=$(paste -d '\n' "${noted[0]}" "${noted[1]}" | paste - - | awk -F '\t' '$1 == $2 { print "  " $1 }')
    [ -z "$same" ] || { echo "reprotest.sh: the two releases ran with these the same, which reprotest says it varies:"; echo "$same"; exit 1; }
    echo "reprotest.sh: the two releases ran with each of these changed: $(cut -d' ' -f1 "${noted[0]}" | paste -sd' ')"
    exit 0
fi
# A fault: reprotest must find the difference, in the README it touched or
# in the package's modes.
cat "$work/reprotest.log"
[ $status != 0 ] || { echo "reprotest.sh: reprotest found no difference with the fault of $case"; exit 1; }
echo "reprotest.sh: reprotest finds what $case changes"
exit 1
