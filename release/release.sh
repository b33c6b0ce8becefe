#!/bin/bash
# Makes a release, all or nothing: every artefact is made from the last
# commit, and the release folder is replaced by them only once all of them
# exist and pass the release folder's check. Until then the release folder
# stays byte for byte as it was, whatever fails and if it is interrupted.
#
#   release.sh make SOURCE-DIR WORK-DIR RELEASE-DIR NAME [-- CONFIGURE-ARG...]
#   release.sh archive SOURCE-DIR ARCHIVE NAME [COMMIT]
#   release.sh pack BUILD-DIR OUT-DIR
#   release.sh publish STAGE-DIR RELEASE-DIR ARTEFACT...
#
# make: the source archive NAME.tar.gz (see archive) is checked by the
# distcheck, which builds it, tests it and installs it from a read-only tree
# outside any git checkout (in TMPDIR), configured with CONFIGURE-ARG; the
# Debian package and the Windows zip are packed from that build, so that
# nothing comes from an older one. WORK-DIR holds the staging folder, on the
# file system of RELEASE-DIR. A good release removes the distcheck's tree;
# a failed one keeps it, and says where.
# archive: ARCHIVE is what git archive makes of the last commit (or of
# COMMIT), under one folder NAME/, compressed without a name or time stamp;
# it must hold every file that commit tracks.
# pack: packs what cpack packs in BUILD-DIR into OUT-DIR, under umask 022,
# whatever the caller's: cpack gives the members of a .deb the modes of the
# files it writes for them. (cpack itself packs in UTC: see
# cmake/cpack_project.cmake.)
# publish: writes SHA256SUMS for the artefacts in STAGE-DIR, checks the
# folder, and puts it in the place of RELEASE-DIR, whatever that held.
set -u
set -o pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage() {
    sed -n 's/^#   \(release\.sh .*\)/\1/p' "$0" | sed '1s/^/usage: /; 2,$s/^/       /' >&2
    exit 2
}
# Run from a build, by make: the builds here are builds of their own.
unset MAKEFLAGS MFLAGS MAKELEVEL
release='' work='' distcheck='' keep=0
# Every failure before the last rename leaves the release folder as it was.
die() {
    echo "release: $*${release:+; $release is as it was}" >&2
    exit 1
}
# The end of the release, whatever its end: the work folder goes, and the
# distcheck's tree too unless the release failed, when it holds the logs.
finish() {
    [ -n "$work" ] && rm -rf "$work"
    if [ -n "$distcheck" ] && [ -d "$distcheck" ]; then
        if [ $keep = 1 ]; then
            echo "release: the distcheck's tree and logs are kept in $distcheck (remove it when done)" >&2
        else
            chmod -R u+w "$distcheck" 2> /dev/null
            rm -rf "$distcheck"
        fi
    fi
}
trap 'finish' EXIT
# Ctrl-C or a TERM: the same end as a failure, said as such, then the signal
# again, so that whatever started the release sees how it ended.
interrupted() {
    trap - "$1"
    keep=0
    restore
    echo "release: interrupted; $release is as it was" >&2
    finish
    trap - EXIT
    kill -"$1" $$
}
trap 'interrupted INT' INT
trap 'interrupted TERM' TERM
trap 'interrupted HUP' HUP

# A crash between the two renames of publish leaves the last release in
# RELEASE-DIR.old and no RELEASE-DIR: it is put back.
restore() {
    if [ -n "$release" ] && [ -d "$release.old" ] && [ ! -e "$release" ]; then
        mv "$release.old" "$release" && echo "release: put the last release back from $release.old" >&2
    fi
}

# archive SOURCE-DIR ARCHIVE NAME [COMMIT]
archive() {
    local src=$1 out=$2 name=$3 commit=${4:-HEAD} tracked archived missing
    git -C "$src" archive --format=tar --prefix="$name/" "$commit" | gzip -9n > "$out" || die "git archive failed"
    tracked=$(git -C "$src" ls-tree -r --name-only "$commit" | LC_ALL=C sort) || die "git ls-tree failed"
    archived=$(tar -tzf "$out" | sed -n "s|^$name/\(.*[^/]\)\$|\1|p" | LC_ALL=C sort) || die "cannot list $out"
    missing=$(LC_ALL=C comm -23 <(echo "$tracked") <(echo "$archived") | paste -sd' ')
    [ -z "$missing" ] ||
        die "$(basename "$out") lacks files that git tracks ($missing): is an export-ignore set for them in .gitattributes?"
}

# pack BUILD-DIR OUT-DIR
pack() {
    (umask 022 && cd "$1" && cpack --config "$1/CPackConfig.cmake" -B "$2")
}

# publish STAGE-DIR RELEASE-DIR ARTEFACT...: two renames, the last release
# aside and the staging folder into its place; a failure between them puts
# the last release back.
publish() {
    local stage=$1
    release=$2
    shift 2
    local -a sorted
    mapfile -t sorted < <(printf '%s\n' "$@" | LC_ALL=C sort)
    (cd "$stage" && sha256sum "${sorted[@]}" > SHA256SUMS) || die "cannot write $stage/SHA256SUMS"
    bash "$here/check_folder.sh" "$stage" "$@" || die "$stage is not the release it should be (above)"
    rm -rf "$release.old"
    if [ -e "$release" ]; then mv "$release" "$release.old" || die "cannot move $release aside"; fi
    mv "$stage" "$release" || { restore; die "cannot move $stage to $release"; }
    rm -rf "$release.old"
    echo "release: $release holds ${sorted[*]} and SHA256SUMS"
}

[ $# -gt 0 ] || usage
case $1 in
archive)
    [ $# = 4 ] || [ $# = 5 ] || usage
    archive "$2" "$3" "$4" "${5:-HEAD}"
    ;;
pack)
    [ $# = 3 ] || usage
    pack "$2" "$3"
    ;;
publish)
    [ $# -ge 4 ] || usage
    shift
    publish "$@"
    ;;
make)
    [ $# -ge 5 ] || usage
    src=$2 work_dir=$3 release=$4 name=$5
    shift 5
    [ "${1:-}" = -- ] && shift
    restore
    top=$(git -C "$src" rev-parse --show-toplevel 2> /dev/null)
    { [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$(cd "$src" && pwd -P)" ]; } ||
        die "$src is not the top of a git checkout: a release's source archive is made with git archive, from a clone"
    changed=$(git -C "$src" status --porcelain --untracked-files=no | cut -c 4- | paste -sd' ')
    [ -z "$changed" ] ||
        die "tracked files differ from the last commit ($changed): a release is made from one commit, so commit or stash them first"

    rm -rf "$work_dir" && mkdir -p "$work_dir/stage" "$work_dir/packages" || exit 2
    work=$work_dir
    stage=$work/stage
    archive "$src" "$stage/$name.tar.gz" "$name"
    distcheck=$(mktemp -d "${TMPDIR:-/tmp}/$name-distcheck.XXXXXX") || die "cannot make a folder in ${TMPDIR:-/tmp}"
    keep=1
    bash "$here/distcheck.sh" "$stage/$name.tar.gz" "$distcheck" "$@"
    case $? in
        0) ;;
        129) interrupted HUP ;;
        130) interrupted INT ;;
        143) interrupted TERM ;;
        *) die "the distcheck of $name.tar.gz failed (above)" ;;
    esac
    build=$distcheck/build
    [ -f "$build/release-packages.txt" ] || die "the distcheck's build names no packages ($build/release-packages.txt)"
    mapfile -t artefacts < "$build/release-packages.txt"
    # The Windows build packs the zip; a build without it makes no zip, which
    # the list of artefacts then names.
    { pack "$build" "$work/packages" &&
      { [ ! -f "$build/windows/CPackConfig.cmake" ] || pack "$build/windows" "$work/packages"; }; } \
        > "$distcheck/pack.log" 2>&1 || { cat "$distcheck/pack.log"; die "packing failed (above)"; }
    for artefact in "${artefacts[@]}"; do
        [ "$artefact" = "$name.tar.gz" ] && continue
        mv "$work/packages/$artefact" "$stage/" || die "cpack made no $artefact"
    done
    publish "$stage" "$release" "${artefacts[@]}"
    keep=0
    ;;
*)
    echo "release.sh: unknown command $1" >&2; usage ;;
esac
