#!/bin/bash
# Checks each way the packages' time stamps reach them: every file of the
# Debian package, in its data and its control, bears the time of the last
# commit when it is packed from a git checkout, and from a source archive
# unpacked where git finds no repository (the archive, made as a release
# makes it of the tracked files as they stand, carries the time of that
# commit in cmake/source-date); and the time SOURCE_DATE_EPOCH gives when it
# is set.
#
#   source_date.sh SOURCE-DIR WORK-DIR
#
# WORK-DIR must lie outside any git checkout (outside.sh gives one).
set -u
# shellcheck source=../checks/lib.sh
. "$(dirname "$0")/../checks/lib.sh"
[ $# = 2 ] || usage
src=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 2
stamp=$(git -C "$src" log -1 --format=%ct) || exit 2
unset SOURCE_DATE_EPOCH

# build NAME SOURCE: a build of SOURCE in WORK-DIR/NAME with the package alone.
build() {
    { cmake -S "$2" -B "$work/$1" -DCMAKE_BUILD_TYPE=Release -DGRUNDER_WINDOWS=OFF -DBUILD_TESTING=OFF &&
      cmake --build "$work/$1" --parallel 8; } > "$work/$1.log" 2>&1 || { cat "$work/$1.log"; exit 2; }
}
# times WHAT BUILD EXPECTED [ENV...]: packs BUILD with ENV and checks the
# time of every member of the package's data and control.
times() {
    local what=$1 dir=$work/$2 expected deb
    expected=$(date -u -d "@$3" '+%Y-%m-%d %H:%M:%S')
    shift 3
    rm -rf "$dir/out"
    (cd "$dir" && env "$@" cpack -B "$dir/out") > "$dir/pack.log" 2>&1 || { cat "$dir/pack.log"; exit 2; }
    deb=$(find "$dir/out" -maxdepth 1 -name '*.deb')
    check "times of the package $what" "$expected" "$(
        { dpkg-deb --fsys-tarfile "$deb"; } | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u | paste -sd' ')"
    check "times of the package's control $what" "$expected" "$(
        dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u | paste -sd' ')"
}

# From git: a build of the checkout.
build from-git "$src"
times "packed in a checkout" from-git "$stamp"
# From the archive, which git archive gives the commit's time.
commit=$(bash "$here/snapshot.sh" "$src" "$work") || exit 2
stamp=$(git -C "$src" log -1 --format=%ct "$commit") || exit 2
bash "$here/../../release/release.sh" archive "$src" "$work/source.tar.gz" source "$commit" || exit 2
tar -xzf "$work/source.tar.gz" -C "$work" || exit 2
git -C "$work/source" rev-parse 2> /dev/null && { echo "source_date.sh: $work is inside a git checkout"; exit 2; }
check "cmake/source-date of the archive" "$stamp" "$(cat "$work/source/cmake/source-date")"
build from-archive "$work/source"
times "packed from the archive, without git" from-archive "$stamp"
# From the environment, which comes first.
times "packed with SOURCE_DATE_EPOCH=1000000000" from-archive 1000000000 SOURCE_DATE_EPOCH=1000000000
exit "$failed"
