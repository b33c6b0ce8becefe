#!/bin/bash
# Runs every workflow preset of a project, as CI does, and then checks that
# every test the project defines ran and passed in one of them.
#
#   workflows.sh PROJECT-DIR
#
# The names come from its CMakePresets.json (presets.cmake). Presets
# without a default and a release workflow, each of that whole name, and an
# inventory configure preset, are refused. Workflows that configure the same
# preset share its build folder, so they form one lane and run one after
# the other, release last; lanes share nothing and run side by side, each
# with its output in a log, shown whole when it ends, and with a TMPDIR of
# its own. Where this runs as root, that folder is also the lane's /tmp, in
# a mount namespace of its own, so that what a tool writes to /tmp, whatever
# TMPDIR says, lands there and is this run's alone; the lane is told so
# (GRUNDER_PRIVATE_TMP=/tmp), and the tests' leftover row then judges it.
# Under CI=true a lane that cannot have a /tmp of its own is an error.
#
# Each workflow runs whether or not another failed. Where the project
# states what a release holds (release/contents), the release workflow
# passes only if its folder, build/release/, then holds it, as the
# project's release/check_folder.sh finds, for the version of the newest
# changelog entry as dpkg-parsechangelog reads it: nothing the build says
# counts here. A workflow with test steps passes only if it ran what it
# exists for, as its own record shows (held, below): each states it in the
# vendor member grunder of its preset, "runs" and "runsNone", label
# expressions of the tests it must run and of those it must not. There a
# workflow may also state the umask it runs under ("umask"), so that CI
# shows its table passing under a user's strict one.
#
# Then the inventory: the inventory preset is configured (every option on;
# it must leave nothing out), and every test it defines must have passed in
# some workflow, as the JUnit files their test steps write in their build
# folders (junit-*.xml) say; each that did not is named. This compares
# names, never counts. The last line gives each workflow and its result.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../release/shell.sh
. "$here/../release/shell.sh"
[ $# = 1 ] || usage
dir=$(cd "$1" && pwd) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
cmake -DPRESETS="$dir/CMakePresets.json" -DOUT="$work/presets" -P "$here/presets.cmake" || exit 2
declare -A configure_of=() build_of=() configured=() steps_of=() runs_of=() none_of=() umask_of=()
names=()
while IFS=$'\t' read -r kind name a b c; do
    case $kind in
        workflow) names+=("$name") configure_of[$name]=$a build_of[$name]=$b ;;
        tests) steps_of[$name]=$a runs_of[$name]=$b none_of[$name]=$c ;;
        umask) umask_of[$name]=$a ;;
        configure) configured[$name]=$a ;;
    esac
done < "$work/presets"
for needed in default release; do
    [ -n "${configure_of[$needed]:-}" ] || { echo "$dir/CMakePresets.json has no workflow preset named $needed"; exit 1; }
done
[ -n "${configured[inventory]:-}" ] ||
    { echo "$dir/CMakePresets.json has no configure preset named inventory, with every option on"; exit 1; }
for name in "${!steps_of[@]}"; do
    [ "${runs_of[$name]}" != - ] ||
        { echo "$dir/CMakePresets.json: workflow $name runs tests, but its vendor grunder states no runs, the labels of what it exists to run"; exit 1; }
done
# A project that states what a release holds has the check of its folder.
if [ -f "$dir/release/contents" ] && [ ! -f "$dir/release/check_folder.sh" ]; then
    echo "$dir/release/contents states what a release holds, but $dir/release/check_folder.sh, which checks a release folder against it, is missing"
    exit 1
fi

# private: whether each lane can have a /tmp of its own.
private=0
if as_root && unshare --mount --propagation private true 2> /dev/null; then
    private=1
elif [ "${CI:-}" = true ]; then
    echo "CI: each workflow needs a /tmp of its own, in a mount namespace, as root (unshare --mount)"
    exit 1
fi
# in_lane TMP BUILD COMMAND...: runs COMMAND with TMP as its TMPDIR, and as
# its /tmp too where it can; should the project or the lane's build folder
# lie in /tmp themselves, the folder of /tmp that holds each stays where it
# is, whole (a project may use files beside itself, as a fixture does its
# project's).
in_lane() {
    local tmp=$1 build=$2
    shift 2
    if [ $private = 0 ]; then
        TMPDIR=$tmp "$@"
        return
    fi
    mkdir -p "$build" || return 2
    # shellcheck disable=SC2016  # the lane's own shell expands them
    unshare --mount --propagation private -- bash -c '
        tmp=$1
        for kept in "$2" "$3"; do
            case $kept/ in
                /tmp/?*/*)
                    top=${kept#/tmp/} && top=${top%%/*}
                    mountpoint -q "$tmp/$top" ||
                        { mkdir -p "$tmp/$top" && mount --bind "/tmp/$top" "$tmp/$top"; } || exit 2 ;;
            esac
        done
        mount --rbind "$tmp" /tmp || exit 2
        cd "$2" && shift 3 && TMPDIR=/tmp GRUNDER_PRIVATE_TMP=/tmp exec "$@"' lane "$tmp" "$dir" "$build" "$@"
    local status=$? kept top
    # The folders the kept ones were bound on are empty again: none is the
    # lane's own.
    for kept in "$dir" "$build"; do
        case $kept/ in
            /tmp/?*/*) top=${kept#/tmp/} && top=${top%%/*} && rmdir "$tmp/$top" 2> /dev/null ;;
        esac
    done
    return $status
}
# released NAME: true but after the release workflow, then whether its
# folder is a whole release.
released() {
    [ "$1" = release ] && [ -f "$dir/release/contents" ] || return 0
    bash "$dir/release/check_folder.sh" "$dir/build/release" "$dir"
}
# held NAME: whether the workflow NAME, which passed, ran what it exists
# for, by its own record alone, the JUnit files of its own test steps:
# every test of its build that carries a label of its runs passed there,
# and its build defines none that carries a label of its runsNone.
held() {
    local name=$1 build=${build_of[$1]} step test faults=0
    [ -n "${steps_of[$name]:-}" ] || return 0
    local junits=()
    for step in ${steps_of[$name]}; do junits+=("$build/junit-$step.xml"); done
    while IFS= read -r test; do
        echo "workflow $name: its build defines $test, of what it exists to run (labels ${runs_of[$name]}), which passed in none of its own test steps (${steps_of[$name]})"
        faults=1
    done < <(LC_ALL=C comm -23 <(tests_of "$build" -L "${runs_of[$name]}") \
        <(for junit in "${junits[@]}"; do [ -f "$junit" ] && passed_in "$junit"; done | LC_ALL=C sort -u))
    if [ "${none_of[$name]}" != - ]; then
        while IFS= read -r test; do
            echo "workflow $name: its build defines $test, labelled as what it must not run (${none_of[$name]})"
            faults=1
        done < <(tests_of "$build" -L "${none_of[$name]}")
    fi
    return $faults
}
# keep_tmp CONFIGURE NAME: what the failed workflow NAME left in its lane's
# /tmp (or TMPDIR), a failed release's distcheck tree among them, which its
# log names, is kept where it outlives this run, beside its build folder,
# and named; the lane goes on with an empty one.
keep_tmp() {
    local kept="${build_of[$2]}.tmp-$2"
    [ -n "$(ls -A "$work/tmp.$1")" ] || return 0
    rm -rf "$kept" && mv "$work/tmp.$1" "$kept" && mkdir "$work/tmp.$1" || return
    if [ $private = 1 ]; then
        echo "=== workflow $2: what it left in its lane's /tmp, whose paths its log gives in /tmp/, is kept in $kept/"
    else
        echo "=== workflow $2: what it left in its TMPDIR, $work/tmp.$1, is kept in $kept/"
    fi
}
# lane CONFIGURE: its workflows, release last, each result in a file.
lane() {
    local name start
    for name in "${@:2}"; do
        start=$SECONDS
        echo "=== workflow $name"
        if (umask "${umask_of[$name]:-$(umask)}" && in_lane "$work/tmp.$1" "${build_of[$name]}" cmake --workflow --preset "$name") &&
            released "$name" && held "$name"; then
            echo "passed" > "$work/result.$name"
        else
            echo "FAILED" > "$work/result.$name"
            keep_tmp "$1" "$name"
        fi
        echo "=== workflow $name $(cat "$work/result.$name") in $((SECONDS - start)) s"
    done
}

# The lanes, in the order of their first workflow; release last in its own.
lanes=()
declare -A members=()
add() {
    if [ -z "${members[$1]+set}" ]; then
        lanes+=("$1")
        members[$1]=""
    fi
    members[$1]+=" $2"
}
for name in "${names[@]}"; do
    [ "$name" = release ] || add "${configure_of[$name]}" "$name"
done
add "${configure_of[release]}" release
for build in "${build_of[@]}"; do
    rm -f "$build"/junit-*.xml
done
# The inventory's configure, in a lane of its own.
mkdir -p "$work/tmp.inventory"
(in_lane "$work/tmp.inventory" "${configured[inventory]}" cmake --preset inventory --fresh > "$work/inventory.log" 2>&1
 echo $? > "$work/inventory.status") &
for configure in "${lanes[@]}"; do
    mkdir -p "$work/tmp.$configure"
    # shellcheck disable=SC2086  # the members are names without blanks
    (lane "$configure" ${members[$configure]} > "$work/log.$configure" 2>&1
     touch "$work/done.$configure") &
done
# Each lane's log, whole, as it ends.
pending=("${lanes[@]}")
while [ ${#pending[@]} -gt 0 ]; do
    wait -n
    still=()
    for configure in "${pending[@]}"; do
        if [ -f "$work/done.$configure" ]; then
            cat "$work/log.$configure"
        else
            still+=("$configure")
        fi
    done
    pending=("${still[@]}")
done
wait
failed=0
results=()
for name in "${names[@]}"; do
    [ "$name" = release ] && continue
    result=$(cat "$work/result.$name" 2> /dev/null || echo FAILED)
    results+=("$name $result")
    [ "$result" = passed ] || failed=1
done
result=$(cat "$work/result.release" 2> /dev/null || echo FAILED)
results+=("release $result")
[ "$result" = passed ] || failed=1

# The inventory: every test that the project defines, every option on.
inventory=${configured[inventory]}
echo "=== inventory"
if [ "$(cat "$work/inventory.status")" != 0 ]; then
    cat "$work/inventory.log"
    echo "inventory: the inventory preset does not configure (above)"
    failed=1
elif grep -q '^-- Tests left out: ' "$work/inventory.log"; then
    sed -n 's/^-- Tests left out: /inventory: with every option on, the build leaves out /p' "$work/inventory.log"
    failed=1
else
    tests_of "$inventory" > "$work/defined"
    for build in "${build_of[@]}"; do
        for junit in "$build"/junit-*.xml; do
            [ -f "$junit" ] && passed_in "$junit"
        done
    done | sort -u > "$work/passed"
    missing=$(comm -23 "$work/defined" "$work/passed")
    if [ -n "$missing" ]; then
        while IFS= read -r test; do echo "inventory: passed in no workflow: $test"; done <<< "$missing"
        failed=1
    else
        echo "inventory: each of the $(wc -l < "$work/defined") tests of $inventory passed in some workflow"
    fi
fi
summary=$(printf '%s, ' "${results[@]}")
echo "workflows: ${summary%, }"
exit "$failed"
