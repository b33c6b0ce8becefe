#!/bin/bash
# Checks that a source archive is all a build needs: unpacks it into a fresh
# folder, makes that tree read-only, configures a build outside it with
# CI=true (so a missing tool is an error, not a skip), builds, runs the whole
# test table and installs into a staging prefix. It fails when a step fails,
# and when the build or the tests write into the source tree: a user cannot
# always, and as root the permissions do not stop it, so the tree is also
# compared with itself before and after.
#
#   distcheck.sh ARCHIVE WORK-DIR [CONFIGURE-ARG...]
#
# ARCHIVE is NAME.tar.gz, holding one folder NAME/. WORK-DIR is made anew;
# the build is WORK-DIR/build and the staging prefix WORK-DIR/install.
set -u
set -o pipefail
# shellcheck source=../tests/check.sh
. "$(dirname "$0")/../tests/check.sh"
[ $# -ge 2 ] || usage
archive=$1 work=$2
shift 2
name=$(basename "$archive" .tar.gz)
src=$work/$name
die() { echo "distcheck: $*"; exit 1; }

if [ -d "$work" ]; then chmod -R u+w "$work" && rm -rf "$work" || exit 2; fi
mkdir -p "$work" || exit 2
tops=$(tar -tzf "$archive" | cut -d/ -f1 | sort -u | paste -sd' ') || die "cannot read $archive"
[ "$tops" = "$name" ] || die "$archive holds [$tops] at its top, not the one folder $name/"
tar -xzf "$archive" -C "$work" || die "cannot unpack $archive"
chmod -R a-w "$src"
# Writable again at the end, pass or fail, so that the folder can be removed.
trap 'chmod -R u+w "$src"' EXIT
# Every file with its size, time and mode; a folder with its mode, as its
# time changes with what is added to it, and that is listed anyway.
snapshot() {
    (cd "$src" && { find . -type d -printf '%P/ %m\n'; find . ! -type d -printf '%P %y %s %T@ %m\n'; } | sort)
}
snapshot > "$work/before"

export CI=true
# step NAME COMMAND...: runs a step with its output in a log, shown on failure.
# A configure fails most often for a file the archive lacks.
step() {
    local what=$1 hint=''
    shift
    [ "$what" = configure ] && hint=' (is a file it needs missing from the archive, or does it write into its sources?)'
    if ! "$@" > "$work/$what.log" 2>&1; then
        tail -n 60 "$work/$what.log"
        die "the $what of the tree from $(basename "$archive") failed$hint (all of it: $work/$what.log)"
    fi
}
step configure cmake -S "$src" -B "$work/build" "$@"
step build cmake --build "$work/build" --parallel 8
step tests ctest --test-dir "$work/build" --output-on-failure --no-tests=error -j 8
step install cmake --install "$work/build" --prefix "$work/install"

snapshot > "$work/after"
written=$(diff "$work/before" "$work/after" | sed -n 's/^[<>] \([^ ]*\) .*/\1/p' | sort -u | paste -sd' ')
[ -z "$written" ] || die "the build or its tests wrote into the source tree: $written"
echo "distcheck: $(basename "$archive") configures, builds, passes its tests and installs, from a read-only tree"
