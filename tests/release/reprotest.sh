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
#   users), the host and domain names (namespaces) or the kernel.
# time, timezone, umask, locales, build_path, environment, home, exec_path,
# num_cpus: a fault that makes the packages depend on that one thing is
#   committed in the clone, and the packing, under that variation alone,
#   must differ: each variation the project promises is shown in force.
set -u
# shellcheck source=../lib/shell.sh
. "$(dirname "$0")/../lib/shell.sh"
[ $# = 3 ] || usage
case=$1 src=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 2
clone=$work/clone
bash "$here/../lib/snapshot.sh" "$src" "$clone" || exit 2
cd "$clone" || exit 2

# The packing alone, as the release packs: the build's packages from
# release.sh pack, into out/.
pack='cmake -S . -B b -DBUILD_TESTING=OFF -DGRUNDER_WINDOWS=OFF > /dev/null &&
    cmake --build b --parallel "$(nproc)" > /dev/null &&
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
        build='cmake --workflow --preset release > release.log 2>&1 || { cat release.log; exit 1; }'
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
# reprotest's control build uses one processor, its second build all of
# them. A release on one processor would take long: its control build uses
# two, where there are more.
# For the release, what reprotest varies is said.
options=()
[ "$case" = release ] && options=(--verbosity=1)
[ "$case" = release ] && [ "$(nproc)" -gt 2 ] && options+=(--min-cpus=2)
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
    exit 0
fi
# A fault: reprotest must find the difference, in the README it touched or
# in the package's modes.
cat "$work/reprotest.log"
[ $status != 0 ] || { echo "reprotest.sh: reprotest found no difference with the fault of $case"; exit 1; }
echo "reprotest.sh: reprotest finds what $case changes"
exit 1
