#!/bin/bash
# Makes a release, all or nothing: every artefact is made from the last
# commit in a staging folder, and the release folder is replaced by it in
# one step only once all of them exist and pass the release folder's check.
# Until then the release folder stays byte for byte as it was.
#
#   release.sh make SOURCE-DIR WORK-DIR RELEASE-DIR NAME [--windows-missing=REASON] [-- CONFIGURE-ARG...]
#   release.sh publish STAGE-DIR RELEASE-DIR ARTEFACT...
#
# make: the source archive NAME.tar.gz is what git archive makes of the last
# commit; the distcheck builds it, tests it and installs it from a read-only
# tree, configured with CONFIGURE-ARG; the Debian package and the Windows
# zip are packed from that build, so that nothing comes from an older one.
# A build without round_tally.exe (REASON says why) makes no release.
# publish: writes SHA256SUMS for the artefacts in STAGE-DIR, checks the
# folder, and puts it in the place of RELEASE-DIR, whatever that held.
set -u
set -o pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/check.sh
. "$here/../tests/check.sh"
# Run from a build, by make: the builds here are builds of their own.
unset MAKEFLAGS MFLAGS MAKELEVEL
# Every failure before the last rename leaves the release folder as it was.
die() { echo "release: $*; $release is as it was" >&2; exit 1; }

publish() {
    local stage=$1
    release=$2
    shift 2
    local -a sorted
    mapfile -t sorted < <(printf '%s\n' "$@" | LC_ALL=C sort)
    (cd "$stage" && sha256sum "${sorted[@]}" > SHA256SUMS) || die "cannot write $stage/SHA256SUMS"
    bash "$here/../tests/package.sh" release "$stage" "$@" ||
        die "$stage is not the release it should be (above)"
    rm -rf "$release.old"
    if [ -e "$release" ]; then mv "$release" "$release.old" || die "cannot move $release aside"; fi
    mv "$stage" "$release" || { mv "$release.old" "$release"; die "cannot move $stage to $release"; }
    rm -rf "$release.old"
    echo "release: $release holds ${sorted[*]} and SHA256SUMS"
}

[ $# -gt 0 ] || usage
case $1 in
publish)
    [ $# -ge 4 ] || usage
    shift
    publish "$@"
    ;;
make)
    [ $# -ge 5 ] || usage
    src=$2 work=$3 release=$4 name=$5
    shift 5
    windows_missing=''
    case ${1:-} in --windows-missing=*) windows_missing=${1#--windows-missing=}; shift ;; esac
    [ "${1:-}" = -- ] && shift
    [ -z "$windows_missing" ] ||
        die "round_tally.exe was not built in this build ($windows_missing): install Debian's g++-mingw-w64-x86-64 and configure with -DGRUNDER_WINDOWS=ON"
    top=$(git -C "$src" rev-parse --show-toplevel 2> /dev/null)
    { [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$(cd "$src" && pwd -P)" ]; } ||
        die "$src is not the top of a git checkout: a release's source archive is made with git archive, from a clone"
    changed=$(git -C "$src" status --porcelain --untracked-files=no | cut -c 4- | paste -sd' ')
    [ -z "$changed" ] ||
        die "tracked files differ from the last commit ($changed): a release is made from one commit, so commit or stash them first"

    rm -rf "$work" && mkdir -p "$work/stage" || exit 2
    stage=$work/stage
    git -C "$src" archive --format=tar --prefix="$name/" HEAD | gzip -9n > "$stage/$name.tar.gz" ||
        die "git archive failed"
    bash "$here/distcheck.sh" "$stage/$name.tar.gz" "$work/distcheck" "$@" ||
        die "the distcheck of $name.tar.gz failed (above)"
    build=$work/distcheck/build
    [ -f "$build/release-packages.txt" ] || die "the distcheck's build names no packages ($build/release-packages.txt)"
    mapfile -t artefacts < "$build/release-packages.txt"
    { (cd "$build" && cpack -B "$work/packages") && (cd "$build/windows" && cpack -B "$work/packages"); } \
        > "$work/pack.log" 2>&1 || { cat "$work/pack.log"; die "packing failed (above)"; }
    for artefact in "${artefacts[@]}"; do
        [ "$artefact" = "$name.tar.gz" ] && continue
        mv "$work/packages/$artefact" "$stage/" || die "cpack made no $artefact"
    done
    publish "$stage" "$release" "${artefacts[@]}"
    ;;
*)
    echo "release.sh: unknown command $1" >&2; usage ;;
esac
