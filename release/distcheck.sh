#!/bin/bash
# Checks that a source archive is all a build needs, as a user who unpacks it
# has nothing else: unpacks it into a fresh folder outside any git checkout,
# makes that tree read-only, configures a build outside it with CI=true (so
# a missing tool is an error, not a skip), builds, runs the test table
# and installs into a staging prefix. It fails when a step fails, when the
# build registers no tests, and when the build or the tests write into the
# source tree: a user cannot always, and as root the permissions do not stop
# it, so the tree is also compared with itself before and after, each file
# with its size, time and mode.
#
#   distcheck.sh ARCHIVE WORK-DIR [CONFIGURE-ARG...]
#
# ARCHIVE is NAME.tar.gz, holding one folder NAME/. WORK-DIR is made anew;
# the build is WORK-DIR/build and the staging prefix WORK-DIR/install. A
# failing test is shown by its first lines, then the whole log is named.
#
# How it goes, and how it ends. In order: the archive is checked and
# unpacked, the tree made read-only and listed; then configure, build, the
# tests (with WORK-DIR/tmp as their TMPDIR) and the install, each step in the
# background, with its log, and waited for; after the tests and after the
# install the tree is listed again. Every process it starts carries its
# mark. However it ends, finish() ends every process of the mark and makes
# the tree writable again, so that WORK-DIR can be removed; SIGINT, TERM and
# HUP are handled at once, as a step is only waited for: the same clean-up,
# then the same signal again.
set -u
set -o pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=shell.sh
. "$here/shell.sh"
[ $# -ge 2 ] || usage
archive=$1 work=$2
shift 2
name=$(basename "$archive" .tar.gz)
die() { echo "distcheck: $*"; exit 1; }
# Nothing of git's may lead a build of the tree back to a checkout.
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE GIT_OBJECT_DIRECTORY GIT_ALTERNATE_OBJECT_DIRECTORIES GIT_CEILING_DIRECTORIES

if [ -d "$work" ]; then chmod -R u+w "$work" && rm -rf "$work" || exit 2; fi
mkdir -p "$work" || exit 2
work=$(cd "$work" && pwd)
src=$work/$name
# The tree stands where a user's unpacked archive stands: where git finds no
# repository, and so no history for the build to take its time from.
top=$(git -C "$work" rev-parse --show-toplevel 2> /dev/null) &&
    die "$work is inside the git checkout $top: unpack the archive outside any checkout (set TMPDIR)"

# Every process the distcheck starts carries its mark: at its end, pass,
# fail or interrupt, each one left (a Wine server, a test's own child) is
# ended, so that none outlives the distcheck or writes into a tree being
# removed; and the tree is writable again, so that the folder can be
# removed.
distcheck_mark=$(new_mark distcheck)
mark "$distcheck_mark"
finish() {
    end_marked --quiet "$distcheck_mark"
    [ -d "$src" ] && chmod -R u+w "$src"
}
trap finish EXIT
for signal in INT TERM HUP; do
    # Once, whatever else arrives meanwhile.
    # shellcheck disable=SC2064  # the signal is fixed here
    trap "trap '' INT TERM HUP; disown -a 2> /dev/null; finish; trap - $signal EXIT; kill -$signal \$\$" $signal
done

tops=$(tar -tzf "$archive" | cut -d/ -f1 | sort -u | paste -sd' ') || die "cannot read $archive"
[ "$tops" = "$name" ] || die "$archive holds [$tops] at its top, not the one folder $name/"
# Its times are the commit's, which may lie ahead of this clock (another
# machine's, or a faked one): no cause for a warning.
tar --warning=no-timestamp -xzf "$archive" -C "$work" || die "cannot unpack $archive"
chmod -R a-w "$src"
# Every file with its size, time and mode; a folder with its mode, as its
# time changes with what is added to it, and that is listed anyway.
snapshot() {
    (cd "$src" && { find . -type d -printf '%P/ %m\n'; find . ! -type d -printf '%P %y %s %T@ %m\n'; } | LC_ALL=C sort)
}
snapshot > "$work/before"
# written: the paths whose entry changed, or that came or went.
written() {
    snapshot > "$work/after"
    diff "$work/before" "$work/after" | sed -n 's/^[<>] \([^ ]*\) .*/\1/p' | LC_ALL=C sort -u | paste -sd' '
}

export CI=true
# The build and its tests keep their temporary files in the work folder,
# which goes, or is kept, as a whole.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR" || exit 2
# step NAME COMMAND...: runs a step with its output in a log, shown on
# failure. Each runs in the background, so that a signal to the distcheck is
# handled at once, not once the step has ended.
step() {
    local what=$1
    shift
    "$@" > "$work/$what.log" 2>&1 &
    if ! wait $!; then
        tail -n 60 "$work/$what.log"
        die "the $what of the tree from $(basename "$archive") failed (all of it: $work/$what.log)"
    fi
}
# failures LOG: what ctest --output-on-failure wrote of each failing test,
# its result line and up to 12 lines of its output, then ctest's list of them.
failures() {
    awk '/^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { shown = 0 }
         /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .*\*\*\*(Failed|Timeout|Exception|Not Run)/ { shown = 1; lines = 0; print; next }
         /^The following tests FAILED:/ { tail = 1 }
         tail || (shown && ++lines <= 12)' "$1"
}
step configure cmake -S "$src" -B "$work/build" "$@"
# As many jobs as CMake is told to run, or as the machine has processors.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
step build cmake --build "$work/build" --parallel "$jobs"
tests_of "$work/build" > "$work/defined"
[ -s "$work/defined" ] || die "the build of the tree from $(basename "$archive") registers no tests"
# The tests of the test machinery run once, in the default workflow: a
# release's table, of a user's unpacked archive as the README runs it, is
# configured without them.
machinery=$(tests_of "$work/build" -L '^machinery$' | paste -sd' ')
[ -z "$machinery" ] ||
    die "the table of the tree from $(basename "$archive") runs tests of the machinery, which the default workflow runs: $machinery"
ctest --test-dir "$work/build" --output-on-failure --output-junit "$work/junit.xml" -j "$jobs" > "$work/tests.log" 2>&1 &
wait $!
tests=$?
[ $tests -gt 128 ] && exit $tests
written=$(written)
if [ $tests != 0 ]; then
    failures "$work/tests.log"
    [ -z "$written" ] || echo "distcheck: the build or its tests wrote into the source tree: $written"
    die "the tests of the tree from $(basename "$archive") failed (all of it: $work/tests.log)"
fi
[ -z "$written" ] || die "the build or its tests wrote into the source tree: $written"
# What passed is counted from what ran, the run's own record: every test
# the table defines, none left out or disabled.
passed_in "$work/junit.xml" | LC_ALL=C sort -u > "$work/passed"
unpassed=$(LC_ALL=C comm -23 "$work/defined" "$work/passed" | paste -sd' ')
[ -z "$unpassed" ] ||
    die "these tests of the tree from $(basename "$archive") did not run and pass (all of it: $work/tests.log): $unpassed"
count=$(wc -l < "$work/passed")
step install cmake --install "$work/build" --prefix "$work/install"
written=$(written)
[ -z "$written" ] || die "the install wrote into the source tree: $written"
echo "distcheck: $(basename "$archive") configures, builds, passes its $count tests and installs, from a read-only tree"
