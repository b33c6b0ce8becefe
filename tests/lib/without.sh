#!/bin/bash
# Runs COMMAND, as root, on a machine without the Debian PACKAGEs: in a
# mount namespace of its own, every file of theirs that can be run (their
# programs, and what else of theirs is executable) is hidden, by an overlay
# over each folder that holds one, with a whiteout in WORK-DIR for each. As
# a user who never installed them sees the machine, so that the tests that
# need them show whether they are disabled, with their reason. A package
# that holds no program of its own, one that only depends on others (clang,
# g++-mingw-w64-x86-64), stands for the packages it depends on.
#
#   without.sh WORK-DIR PACKAGE... -- COMMAND...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# -ge 4 ] || usage
work=$1
shift
packages=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    packages+=("$1")
    shift
done
{ [ $# -gt 1 ] && [ ${#packages[@]} -gt 0 ]; } || usage
shift
as_root || { echo "without.sh: hiding a package's programs needs root"; exit 2; }
rm -rf "$work" && mkdir -p "$work" || exit 2
# programs PACKAGE: the files of PACKAGE that can be run.
programs() {
    dpkg -L "$1" 2> /dev/null | while IFS= read -r file; do
        [ -f "$file" ] && [ -x "$file" ] && [ ! -L "$file" ] && printf '%s\n' "$file"
    done
}
# The files to hide.
for package in "${packages[@]}"; do
    dpkg-query -W "$package" > /dev/null 2>&1 || { echo "without.sh: $package is not installed"; exit 2; }
    found=$(programs "$package")
    if [ -z "$found" ]; then
        for needed in $(dpkg-query -W -f='${Depends}' "$package" | sed 's/[,|]/\n/g' | sed 's/(.*)//; s/:any//' | tr -d ' '); do
            programs "$needed"
        done
    else
        printf '%s\n' "$found"
    fi
done | sort -u > "$work/hidden"
[ -s "$work/hidden" ] || { echo "without.sh: ${packages[*]} hold no program"; exit 2; }
# shellcheck disable=SC2016  # the namespace's own shell expands them
exec unshare --mount --propagation private -- bash -c '
    work=$1
    shift
    n=0
    for folder in $(sed "s|/[^/]*\$||" "$work/hidden" | sort -u); do
        n=$((n + 1))
        mkdir -p "$work/upper.$n" "$work/work.$n" || exit 2
        grep "^$folder/[^/]*\$" "$work/hidden" | while IFS= read -r file; do
            mknod "$work/upper.$n/${file##*/}" c 0 0 || exit 2
        done
        mount -t overlay overlay -o "lowerdir=$folder,upperdir=$work/upper.$n,workdir=$work/work.$n" "$folder" || exit 2
    done
    exec "$@"' without "$work" "$@"
