# shellcheck shell=bash
# What every shell script of the project shares, the release's and CI's as
# well as the tests': how it says its usage, how it ends on a signal, how it
# marks the processes it starts and ends those left, and its work folder.
#
# Usage. A script's header gives its forms, each on a line "#   NAME ARGS"
# (a run of blanks may follow, then a description); usage prints them and
# ends the script with status 2, that of a misuse.
# unknown OPTION says that the script takes no such option, then its usage.
unknown() {
    echo "$(basename "$0"): unknown option $1" >&2
    usage
}
usage() {
    local name
    name=$(basename "$0")
    sed -n "s/^#   \($name\( .*\)\{0,1\}\)$/\1/p" "$0" | sed -E 's/ {2,}.*//; 1s/^/usage: /; 2,$s/^/       /' >&2
    exit 2
}

# Signals. Ctrl-C, a TERM or a hang-up ends a script at once, as its status
# says (a script with more to do on a signal sets its own traps after this):
# a shell sent SIGINT while it waits for a command goes on with the next one
# when that command did not end of it, and on a loaded machine a script then
# ran to its end long after the run it belonged to was interrupted.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Marks. A run that must leave no process behind it (a release, a
# distcheck, a judged command, a Wine prefix's programs) gives itself a
# mark, a word, and adds it to GRUNDER_MARKS, which every process it starts
# inherits, whatever session or process group it moves to. The marks of a
# run within a run add up ("|outer|inner|"), so each finds its own.
#   mark WORD          the processes started from now on carry WORD
#   marked WORD        the processes that carry WORD, one number a line
#   end_marked [--quiet] WORD
#                      names each process left with WORD, then ends them:
#                      TERM, then KILL a second later, until none is left;
#                      status 1 if there was one (0 with --quiet, which
#                      names none)
mark() {
    export GRUNDER_MARKS="${GRUNDER_MARKS:-|}$1|"
}
marked() {
    local word
    # An empty word would stand for every mark, every run's.
    [ -n "$1" ] || { echo "marked: no mark given" >&2; return 2; }
    # shellcheck disable=SC2016  # a sed expression, not a shell one
    word=$(printf '%s' "$1" | sed 's/[][\\.*^$()+?{}|/]/\\&/g')
    grep -lsz -E -- "^GRUNDER_MARKS=(.*[|])?${word}[|]" /proc/[0-9]*/environ | sed 's|^/proc/\([0-9]*\)/environ$|\1|'
}
end_marked() {
    local quiet=0 pid signal=TERM tries=0 pids
    [ "$1" = --quiet ] && { quiet=1; shift; }
    # What this starts (grep, sleep, kill) must not carry the mark itself.
    local -x GRUNDER_MARKS=${GRUNDER_MARKS:-|}
    GRUNDER_MARKS=${GRUNDER_MARKS//|$1|/|}
    mapfile -t pids < <(marked "$1")
    [ ${#pids[@]} = 0 ] && return 0
    # One that was just ending when it was read (a loaded machine gives it
    # time) is gone a moment later: it was not left.
    sleep 0.2
    mapfile -t pids < <(marked "$1")
    [ ${#pids[@]} = 0 ] && return 0
    if [ $quiet = 0 ]; then
        for pid in "${pids[@]}"; do
            echo "left running, marked $1: $pid $({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2> /dev/null)"
        done
    fi
    while [ ${#pids[@]} -gt 0 ] && [ $tries -lt 300 ]; do
        kill -"$signal" "${pids[@]}" 2> /dev/null
        sleep 0.1
        tries=$((tries + 1))
        [ $tries -ge 10 ] && signal=KILL
        mapfile -t pids < <(marked "$1")
    done
    [ $quiet = 1 ] && return 0
    return 1
}
# await_unmarked WORD SECONDS WHAT waits until no process carries WORD;
# when some still run after SECONDS, it says so, names them and returns 1.
await_unmarked() {
    local tries=0 pid
    while [ -n "$(marked "$1")" ]; do
        if [ $tries -ge $(($2 * 10)) ]; then
            echo "$3: $2 s on, these processes still run:"
            for pid in $(marked "$1"); do ps -o pid=,args= -p "$pid"; done
            return 1
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
}
# new_mark PREFIX: a word no other run has: PREFIX, the process, the time.
new_mark() {
    printf '%s.%s.%s%s' "$1" "$$" "${EPOCHREALTIME/./}" "$RANDOM"
}

# passed_in JUNIT...: the tests that passed, as the JUnit files a ctest
# run writes (--output-junit) record them, one name a line.
passed_in() {
    sed -n 's/^.*<testcase name="\([^"]*\)" .* status="run">.*$/\1/p' "$@"
}

# The work folder. work_folder makes WORK, a fresh folder in TMPDIR for the
# script's own files, which goes when the script ends, after the function
# finish (if the script defines one) has run. With GRUNDER_KEEP_FAILED set,
# a test's own command, the first script to read it, keeps its work folder
# when it fails, renamed WORK.kept, and says where, for a look at what it
# held; what it starts sees the switch cleared, so that a check made to
# fail on purpose keeps nothing (but fails.sh passes it on to the command
# of a run that must pass).
keep_work=${GRUNDER_KEEP_FAILED:-}
unset GRUNDER_KEEP_FAILED
work_folder() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX") || exit 2
    trap 'leave_work $?' EXIT
}
leave_work() {
    local status=$1
    trap - EXIT
    declare -F finish > /dev/null && finish
    if [ "$status" != 0 ] && [ -n "$keep_work" ]; then
        mv "$WORK" "$WORK.kept" && echo "$(basename "$0"): kept its work folder, $WORK.kept" >&2
    else
        chmod -R u+w "$WORK" 2> /dev/null
        rm -rf "$WORK"
    fi
    exit "$status"
}

# Helpers every script shares.
#   as_root            whether this runs as root
#   tests_of BUILD-DIR [CTEST-ARG...]
#                      the tests that ctest -N lists there, with those
#                      arguments, one name a line (a disabled one's too,
#                      without ctest's "(Disabled)"), sorted in bytes (CTEST
#                      names the ctest, where it is not the PATH's)
#   quietly LOG COMMAND...
#                      runs COMMAND with its output in LOG, shown, with the
#                      command, should it fail; ends the script with status 2
#                      then (what it set up for its check did not work)
as_root() {
    [ "$(id -u)" = 0 ]
}
tests_of() {
    local build=$1 listing
    shift
    listing=$("${CTEST:-ctest}" --test-dir "$build" -N "$@") || { printf '%s\n' "$listing" >&2; return 2; }
    sed -e '/^ *Test *#[0-9]*: /!d' -e 's///' -e 's/ (Disabled)$//' <<< "$listing" | LC_ALL=C sort -u
}
quietly() {
    local log=$1
    shift
    "$@" > "$log" 2>&1 || { cat "$log"; echo "$(basename "$0"): $* failed"; exit 2; }
}
