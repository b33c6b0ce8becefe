#!/bin/bash
# Holds the tests and the files a page names, each in a code span, to the
# tree of SOURCE-DIR; one it lacks names the page's line.
# - A test, "AREA.NAME", AREA the label of some test, is one that the tree
#   defines, configured afresh with every option on (the clones
#   workflow's where it can) and listed by ctest -N.
#   A "*" in it stands for any text, and the program a page's procedure
#   add-program-declaration adds (the guide's example) for any program. A
#   file name (ending in .o, .sh, .cpp and the like) is no test's.
# - A path, "FOLDER/...", FOLDER one at the top of the tree (not a build
#   folder), is a file or a folder there ("/" at its end: a folder).
#
#   names.sh CMAKE SOURCE-DIR PAGE...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# -ge 3 ] || usage
cmake=$1 src=$2
shift 2
CTEST=$(dirname "$cmake")/ctest
work_folder
# Under CI=true a tool this machine lacks stops a configure; here its tests
# are listed all the same, disabled. The clones workflow's rows need a git
# checkout: in a tree that is none (an unpacked archive) their areas are
# not defined, and the names of those areas not judged.
clones=ON
git -C "$src" rev-parse --show-toplevel > /dev/null 2>&1 || {
    clones=OFF
    echo "names.sh: $src is no git checkout (or git is missing): the names of the clones workflow's tests are not judged"
}
quietly "$WORK/configure.log" env -u CI "$cmake" -S "$src" -B "$WORK/build" -DGRUNDER_WINDOWS=ON \
    -DGRUNDER_PACKAGE_TESTS=ON -DGRUNDER_MACHINERY_TESTS=ON -DGRUNDER_CLONE_TESTS=$clones -DSANITIZERS=
tests=$(tests_of "$WORK/build") || exit 2
labels=" $(cut -d. -f1 <<< "$tests" | sort -u | paste -sd' ') "
examples=$(for page in "$@"; do
    marks "$page" "procedure: add-program-declaration" 2> /dev/null
done | sed -n 's/.*console_program(\([a-z_0-9]*\) .*/\1/p')
failed=0
for page in "$@"; do
    while IFS=: read -r line span; do
        span=${span//\`/}
        if [[ $span =~ ^([A-Za-z0-9_.-]+)/[A-Za-z0-9_./-]*$ ]]; then
            folder=${BASH_REMATCH[1]}
            { [[ $folder == build* ]] || [ ! -d "$src/$folder" ]; } && continue
            if [[ $span == */ ]]; then
                kind=folder there=$([ -d "$src/$span" ] && echo 1)
            else
                kind=file there=$([ -f "$src/$span" ] && echo 1)
            fi
            [ -n "$there" ] && continue
            echo "$(basename "$page"):$line: $span: the tree has no such $kind"
            failed=1
            continue
        fi
        [[ $span =~ ^([a-z][a-z0-9_]*)[.]([a-z0-9_*]+)$ ]] || continue
        [[ $labels == *" ${BASH_REMATCH[1]} "* ]] || continue
        [[ ${BASH_REMATCH[2]} =~ ^(o|so|a|sh|cpp|cmake|md|txt|json|in|exe|dll|deb|zip|gz|xml|log|kept)$ ]] && continue
        pattern=$span
        for example in $examples; do pattern=${pattern//$example/*}; done
        found=
        while read -r test; do
            # shellcheck disable=SC2053  # the pattern, as a pattern
            [[ $test == $pattern ]] && { found=1; break; }
        done <<< "$tests"
        [ -n "$found" ] && continue
        echo "$(basename "$page"):$line: $span: no test of the table has this name (ctest -N, every option on)"
        failed=1
    done < <(grep -on "\`[^\`]*\`" "$page")
done
exit "$failed"
