#!/bin/bash
# Checks a release folder: it holds exactly the artefacts named and
# SHA256SUMS, and SHA256SUMS is, byte for byte, what sha256sum writes for
# those artefacts in sorted order, so that each is named once and checks.
#
#   check_folder.sh DIR ARTEFACT...
set -u
if [ $# -lt 2 ]; then
    echo "usage: check_folder.sh DIR ARTEFACT..." >&2
    exit 2
fi
dir=$1
shift
failed=0
listed=$(printf '%s\n' "$@" SHA256SUMS | LC_ALL=C sort)
found=$(cd "$dir" 2> /dev/null && find . -not -type d | sed 's|^\./||' | LC_ALL=C sort) ||
    { echo "$dir: no such folder"; exit 1; }
if [ "$listed" != "$found" ]; then
    comm -23 <(echo "$listed") <(echo "$found") | sed "s|^|missing from $dir: |"
    comm -13 <(echo "$listed") <(echo "$found") | sed "s|^|not listed, but in $dir: |"
    failed=1
fi
[ -f "$dir/SHA256SUMS" ] || exit 1
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
mapfile -t sorted < <(printf '%s\n' "$@" | LC_ALL=C sort)
(cd "$dir" && sha256sum "${sorted[@]}") > "$work/sums" 2> /dev/null
if ! LC_ALL=C cmp "$work/sums" "$dir/SHA256SUMS" > "$work/cmp" 2>&1; then
    # cmp names the first byte that differs (counted from 1), or the end of
    # the side that is the beginning of the other; it says "char" or "byte"
    # as the locale has it.
    where=$(sed -e 's/^.* differ: [a-z]* \([0-9]*\), line \([0-9]*\)$/differs at byte \1 (line \2)/' \
                -e "s|^cmp: EOF on $dir/SHA256SUMS after byte \\([0-9]*\\).*|ends early, after byte \\1|" \
                -e 's/^cmp: EOF on .* after byte \([0-9]*\).*/goes on past byte \1/' "$work/cmp")
    echo "SHA256SUMS, against what sha256sum writes for ${sorted[*]}, $where"
    diff -u --label "what sha256sum writes" --label "$dir/SHA256SUMS" "$work/sums" "$dir/SHA256SUMS"
    failed=1
fi
exit "$failed"
