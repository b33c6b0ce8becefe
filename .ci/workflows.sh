#!/bin/bash
# Runs every workflow preset of a project, as CI does: the names come from
# its CMakePresets.json, each workflow runs whether or not an earlier one
# failed, and release runs last, as it makes what users get. Ends with one
# line that gives each workflow it ran and its result, and fails if any
# failed. Presets without a default and a release workflow, each of that
# whole name, are refused. Where the project has release/check_folder.sh,
# the release workflow passes only if its folder, build/release/, then
# holds what release/contents states a release holds, for the version of
# the newest changelog entry as dpkg-parsechangelog reads it: nothing the
# build says counts here.
#
#   workflows.sh PROJECT-DIR
set -u
if [ $# != 1 ]; then
    echo "usage: workflows.sh PROJECT-DIR" >&2
    exit 2
fi
failed=0
dir=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
cmake -DPRESETS="$dir/CMakePresets.json" -DOUT="$work/names" -P "$here/workflow_names.cmake" || exit 2
mapfile -t names < "$work/names"
for needed in default release; do
    found=0
    for name in "${names[@]}"; do
        [ "$name" = "$needed" ] && found=1
    done
    [ $found = 1 ] || { echo "$dir/CMakePresets.json has no workflow preset named $needed"; exit 1; }
done

order=()
for name in "${names[@]}"; do
    [ "$name" = release ] || order+=("$name")
done
order+=(release)
# released NAME: true but after the release workflow, then whether its
# folder is a whole release.
released() {
    [ "$1" = release ] && [ -f "$dir/release/check_folder.sh" ] || return 0
    bash "$dir/release/check_folder.sh" "$dir/build/release" "$dir"
}
results=()
for name in "${order[@]}"; do
    echo "=== workflow $name"
    if (cd "$dir" && cmake --workflow --preset "$name") && released "$name"; then
        results+=("$name passed")
    else
        results+=("$name FAILED")
        failed=1
    fi
done
summary=$(printf '%s, ' "${results[@]}")
echo "workflows: ${summary%, }"
exit "$failed"
