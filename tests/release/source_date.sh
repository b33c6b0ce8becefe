#!/bin/bash
# Checks each way the packages' time stamps reach them: every file of the
# Debian package, in its data and its control, bears the time of the last
# commit when it is packed from a git checkout, and from a source archive
# unpacked where git finds no repository (the archive, made as a release
# makes it of the tracked files as they stand, carries the time of that
# commit in cmake/source-date); and the time SOURCE_DATE_EPOCH gives when it
# is set.
#
#   source_date.sh SOURCE-DIR WORK-DIR [ignores-the-environment]
#
# WORK-DIR must lie outside any git checkout (judge.sh gives one). With
# ignores-the-environment, the clone's packing is made to take its time from
# git and the archive alone, and the check of SOURCE_DATE_EPOCH must fail.
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
{ [ $# = 2 ] || { [ $# = 3 ] && [ "$3" = ignores-the-environment ]; }; } || usage
src=$1 work=$2 fault=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 2
unset SOURCE_DATE_EPOCH

# One build, of the archive, with the package alone.
build() {
    { cmake -S "$work/source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DGRUNDER_WINDOWS=OFF -DBUILD_TESTING=OFF &&
      cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; } > "$work/build.log" 2>&1 || { cat "$work/build.log"; exit 2; }
}
# times WHAT EXPECTED [VARIABLE=VALUE...]: packs the build, with those
# variables in the environment or, for CPACK_..., for cpack, and checks the
# time of every member of the package's data and control.
times() {
    local what=$1 expected deb
    expected=$(date -u -d "@$2" '+%Y-%m-%d %H:%M:%S')
    shift 2
    local -a environment=() options=()
    for setting in "$@"; do
        case $setting in
            CPACK_*) options+=(-D "$setting") ;;
            *) environment+=("$setting") ;;
        esac
    done
    rm -rf "$work/out"
    (cd "$work/build" && env "${environment[@]}" cpack "${options[@]}" -B "$work/out") > "$work/pack.log" 2>&1 ||
        { cat "$work/pack.log"; exit 2; }
    deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
    check "times of the package $what" "$expected" "$(
        dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u | paste -sd' ')"
    check "times of the package's control $what" "$expected" "$(
        dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u | paste -sd' ')"
}

# The archive, as a release makes it of a scratch clone, unpacked where git
# finds no repository: git archive writes its commit's time into
# cmake/source-date. The commit's author time is not its committer time,
# and the time of a commit is the latter.
clone=$work/clone
bash "$here/../lib/snapshot.sh" "$src" "$clone" || exit 2
if [ -n "$fault" ]; then
    sed -i '1i set(ENV{SOURCE_DATE_EPOCH} "")' "$clone/cmake/cpack_project.cmake"
    # Its author time, as the snapshot's, is not its committer time.
    GIT_AUTHOR_DATE="$(($(date +%s) - 86400)) +0000" git -C "$clone" commit -qam "Take no time from the environment" || exit 2
fi
[ "$(git -C "$clone" log -1 --format=%at)" != "$(git -C "$clone" log -1 --format=%ct)" ] ||
    { echo "source_date.sh: the snapshot's author and committer times are the same"; exit 2; }
archived=$(git -C "$clone" log -1 --format=%ct) || exit 2
bash "$here/../../release/release.sh" archive "$clone" "$work/source.tar.gz" source || exit 2
tar -xzf "$work/source.tar.gz" -C "$work" || exit 2
git -C "$work/source" rev-parse 2> /dev/null && { echo "source_date.sh: $work is inside a git checkout"; exit 2; }
check "cmake/source-date of the archive" "$archived" "$(cat "$work/source/cmake/source-date")"
build
times "packed from the archive, without git" "$archived"
# From git: the same build, told that its sources are the checkout, whose
# cmake/source-date holds no time.
times "packed from a checkout" "$archived" "CPACK_GRUNDER_SOURCE_DIR=$clone"
# From the environment, which comes first.
times "packed with SOURCE_DATE_EPOCH=1000000000" 1000000000 SOURCE_DATE_EPOCH=1000000000
exit "$failed"
