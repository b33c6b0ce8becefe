#!/bin/bash
# Makes a release, all or nothing: every artefact is made from the last
# commit, and the release folder is replaced by them only once all of them
# exist and pass the release folder's check. Until then the release folder
# stays byte for byte as it was, whatever fails and if it is interrupted.
#
#   release.sh make SOURCE-DIR WORK-DIR RELEASE-DIR NAME [-- CONFIGURE-ARG...]
#   release.sh archive SOURCE-DIR ARCHIVE NAME [COMMIT]
#   release.sh pack BUILD-DIR OUT-DIR
#   release.sh publish STAGE-DIR RELEASE-DIR SOURCE-DIR VERSION
#
# make: NAME is PROJECT-VERSION. What a release of that version holds is
# what release/contents of SOURCE-DIR states (see check_folder.sh). The
# source archive NAME.tar.gz (see archive) is checked by the distcheck,
# which builds it, tests it and installs it from a read-only tree outside
# any git checkout (in TMPDIR), configured with CONFIGURE-ARG; the other
# artefacts are packed from that build, so that nothing comes from an older
# one. Every artefact is made under umask 022, so that each has the modes
# release/contents states whatever the caller's umask. WORK-DIR holds the
# staging folder, on the file system of RELEASE-DIR. A good release removes
# the distcheck's tree; a failed one keeps it, and says where.
# archive: ARCHIVE is what git archive makes of the last commit (or of
# COMMIT), under one folder NAME/, compressed without a name or time stamp;
# it must hold every file that commit tracks.
# pack: packs what cpack packs in BUILD-DIR into OUT-DIR, under umask 022,
# whatever the caller's: cpack gives the members of a .deb the modes of the
# files it writes for them. (cpack itself packs in UTC: see
# cmake/cpack_project.cmake.)
# publish: writes SHA256SUMS for the artefacts in STAGE-DIR, checks the
# folder against release/contents of SOURCE-DIR for VERSION, and puts it in
# the place of RELEASE-DIR, whatever that held.
#
# How make goes, and how it ends. Its states, in order: (1) checks (a
# checkout of its own, every tracked file committed, a TMPDIR to write in,
# the contents readable), with nothing made yet; (2) the staging folder
# WORK-DIR/stage and the archive in it; (3) the distcheck, in a folder of
# TMPDIR, from here on kept on failure; (4) the packages; (5) publish:
# SHA256SUMS, the folder check, then two renames, RELEASE-DIR to
# RELEASE-DIR.old and the staging folder to RELEASE-DIR, then the .old
# folder goes. Every process it starts carries its mark. However it ends,
# finish() ends every process of the mark and removes WORK-DIR, and the
# distcheck's tree unless the release failed. A failure (die) before the
# second rename leaves RELEASE-DIR as it was and says so. SIGINT, TERM and
# HUP (interrupted) are handled at once, as every long step runs in the
# background and is waited for: the same clean-up, the last release put
# back if a rename had moved it aside, no tree kept, a line that says so,
# then the same signal again, so that the caller sees how it ended. A crash
# between the renames (kill -9) leaves the last release in RELEASE-DIR.old,
# which the next release puts back first (restore).
set -u
set -o pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=shell.sh
. "$here/shell.sh"
# Run from a build, by make: the builds here are builds of their own.
unset MAKEFLAGS MFLAGS MAKELEVEL
# Every process the release starts carries its mark, whatever session it
# moves to, so that none outlives the release's end.
release_mark=$(new_mark release)
mark "$release_mark"
release='' work='' distcheck='' keep=0
# Every failure before the last rename leaves the release folder as it was.
die() {
    echo "release: $*${release:+; $release is as it was}" >&2
    exit 1
}
# The end of the release, whatever its end: no process of it is left, the
# work folder goes, and the distcheck's tree too unless the release failed,
# when it holds the logs.
finish() {
    end_marked --quiet "$release_mark"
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
# Ctrl-C, a TERM or a hang-up: every process of the release is ended at
# once, the last release is where it was, and that is said; then the signal
# again, so that whatever started the release sees how it ended.
interrupted() {
    # Once, whatever else arrives meanwhile; the distcheck's end is not
    # reported by the shell as a job's.
    trap '' INT TERM HUP
    disown -a 2> /dev/null
    keep=0
    finish
    restore
    echo "release: interrupted (SIG$1); ${release:-the release folder} is as it was" >&2
    trap - EXIT "$1"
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

# publish STAGE-DIR RELEASE-DIR SOURCE-DIR VERSION: SHA256SUMS and the
# folder's check, then two renames, the last release aside and the staging
# folder into its place; a failure between them puts the last release back.
publish() {
    local stage=$1 src=$3 version=$4
    release=$2
    local -a sorted
    local names
    names=$(bash "$here/check_folder.sh" --names "$src" "$version") || die "${names:-the artefacts of release/contents cannot be read (above)}"
    mapfile -t sorted < <(grep -vx SHA256SUMS <<< "$names" | LC_ALL=C sort)
    (cd "$stage" && sha256sum "${sorted[@]}" > SHA256SUMS) || die "cannot write $stage/SHA256SUMS"
    bash "$here/check_folder.sh" "$stage" "$src" "$version" || die "$stage is not the release it should be (above)"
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
    [ $# = 5 ] || usage
    umask 022
    publish "$2" "$3" "$4" "$5"
    ;;
make)
    [ $# -ge 5 ] || usage
    src=$2 work_dir=$3 release=$4 name=$5
    shift 5
    [ "${1:-}" = -- ] && shift
    version=${name#*-}
    umask 022
    restore
    top=$(git -C "$src" rev-parse --show-toplevel 2> /dev/null)
    { [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$(cd "$src" && pwd -P)" ]; } ||
        die "$src is not the top of a git checkout: a release's source archive is made with git archive, from a clone"
    changed=$(git -C "$src" status --porcelain --untracked-files=no | cut -c 4- | paste -sd' ')
    [ -z "$changed" ] ||
        die "tracked files differ from the last commit ($changed): a release is made from one commit, so commit or stash them first"
    # The distcheck's tree and the checks' scratch files go there.
    { [ -d "${TMPDIR:-/tmp}" ] && [ -w "${TMPDIR:-/tmp}" ]; } ||
        die "the temporary folder ${TMPDIR:-/tmp} is no folder this user can write in: set TMPDIR to one"
    names=$(bash "$here/check_folder.sh" --names "$src" "$version") || die "${names:-the artefacts of release/contents cannot be read (above)}"
    mapfile -t artefacts <<< "$names"

    rm -rf "$work_dir" && mkdir -p "$work_dir/stage" "$work_dir/packages" || exit 2
    work=$work_dir
    stage=$work/stage
    archive "$src" "$stage/$name.tar.gz" "$name"
    distcheck=$(mktemp -d "${TMPDIR:-/tmp}/$name-distcheck.XXXXXX") || die "cannot make a folder in ${TMPDIR:-/tmp}"
    keep=1
    # In the background, so that a signal to the release is handled at once,
    # not once the distcheck has ended.
    bash "$here/distcheck.sh" "$stage/$name.tar.gz" "$distcheck" "$@" &
    wait $!
    case $? in
        0) ;;
        129) interrupted HUP ;;
        130) interrupted INT ;;
        143) interrupted TERM ;;
        *) die "the distcheck of $name.tar.gz failed (above)" ;;
    esac
    build=$distcheck/build
    # The Windows build packs the zip; a build without it makes no zip, and
    # the release stops below.
    { pack "$build" "$work/packages" &&
      { [ ! -f "$build/windows/CPackConfig.cmake" ] || pack "$build/windows" "$work/packages"; }; } \
        > "$distcheck/pack.log" 2>&1 || { cat "$distcheck/pack.log"; die "packing failed (above)"; }
    for artefact in "${artefacts[@]}"; do
        case $artefact in "$name.tar.gz" | SHA256SUMS) continue ;; esac
        mv "$work/packages/$artefact" "$stage/" 2> /dev/null || die "cpack made no $artefact, which release/contents names"
    done
    publish "$stage" "$release" "$src" "$version"
    keep=0
    ;;
*)
    echo "release.sh: unknown command $1" >&2; usage ;;
esac
