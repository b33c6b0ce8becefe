#!/bin/bash
# Checks a release folder against what a release holds, as release/contents
# of the released source states it for the version: the folder holds
# exactly the artefacts it names, each a file of the mode it states (a line
# "MODE NAME", MODE as ls -l writes it); each holds what
# it lists under it (the source archive every file git tracks in the last
# commit, under one folder; the Debian package and the zip their members,
# with their modes); and SHA256SUMS is, byte for byte, what sha256sum
# writes for the other artefacts in sorted order.
#
#   check_folder.sh [--only=ARTEFACT]... DIR SOURCE-DIR [VERSION]
#   check_folder.sh --names SOURCE-DIR VERSION
#
# SOURCE-DIR is the git checkout released. VERSION is the newest entry of
# its packaging/changelog, as dpkg-parsechangelog reads it, unless given.
# With --only, those artefacts alone are checked, in a folder that may hold
# other files (the packages the tests make). --names prints the artefacts'
# names.
set -u
export LC_ALL=C
# shellcheck source=shell.sh
. "$(dirname "$0")/shell.sh"
only=() names=0
while [ $# -gt 0 ]; do
    case $1 in
        --only=*) only+=("${1#--only=}") ;;
        --names) names=1 ;;
        *) break ;;
    esac
    shift
done
if [ $names = 1 ]; then
    [ $# = 2 ] || usage
    src=$1 version=$2
else
    { [ $# = 2 ] || [ $# = 3 ]; } || usage
    dir=$1 src=$2 version=${3:-}
fi
contents=$src/release/contents
[ -f "$contents" ] || { echo "$contents is missing: it states what a release holds"; exit 1; }
if [ -z "$version" ]; then
    version=$(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version)
    [ -n "$version" ] || { echo "no version in $src/packaging/changelog"; exit 1; }
fi
work_folder
work=$WORK
# The contents for this version: each artefact's name on a line of its own,
# its mode in $work/modes/NAME and what it holds in $work/holds/NAME.
mkdir "$work/holds" "$work/modes"
artefact=''
while IFS= read -r line; do
    line=${line//@VERSION@/$version}
    case $line in
        '' | '#'*) ;;
        '    '*)
            [ -n "$artefact" ] || { echo "$contents: [$line] is indented under no artefact"; exit 1; }
            echo "${line#    }" >> "$work/holds/$artefact" ;;
        [-d][-r][-w][-x]*' '*)
            artefact=${line#* }
            echo "${line%% *}" > "$work/modes/$artefact"
            echo "$artefact" >> "$work/names" ;;
        *) echo "$contents: [$line] is no artefact \"MODE NAME\", nor an indented line of what one holds"; exit 1 ;;
    esac
done < "$contents"
[ -s "$work/names" ] || { echo "$contents names no artefact"; exit 1; }
if [ $names = 1 ]; then
    cat "$work/names"
    exit 0
fi

failed=0
say() { echo "$*"; failed=1; }
if [ ${#only[@]} = 0 ]; then
    mapfile -t artefacts < "$work/names"
    found=$(cd "$dir" 2> /dev/null && find . -mindepth 1 | sed 's|^\./||' | sort) || { echo "$dir: no such folder"; exit 1; }
    listed=$(sort "$work/names")
    comm -23 <(echo "$listed") <(echo "$found") | sed "s|^|missing from $dir: |"
    comm -13 <(echo "$listed") <(echo "$found") | sed "s|^|not listed in $contents, but in $dir: |"
    [ "$listed" = "$found" ] || failed=1
else
    artefacts=("${only[@]}")
fi

# members ARTEFACT: what it holds, one member a line, as the contents list it.
members() {
    case $1 in
        *.deb) dpkg-deb -c "$dir/$1" | awk '{ print $1, $2, $6 }' ;;
        *.zip) cmake -E tar tvf "$dir/$1" | awk '{ print $1, $NF }' ;;
        *.tar.gz) tar -tzf "$dir/$1" | grep -v '/$' ;;
        *) return 1 ;;
    esac
}
for artefact in "${artefacts[@]}"; do
    grep -qxF -- "$artefact" "$work/names" || { say "$artefact is no artefact of $contents"; continue; }
    [ -f "$dir/$artefact" ] || { [ ${#only[@]} = 0 ] || say "missing from $dir: $artefact"; continue; }
    mode=$(stat -c %A "$dir/$artefact")
    [ "$mode" = "$(cat "$work/modes/$artefact")" ] ||
        say "$dir/$artefact has mode $mode, not $(cat "$work/modes/$artefact") as $contents states"
    [ -f "$work/holds/$artefact" ] || continue
    expected=$work/holds/$artefact
    if grep -qx "every file git tracks, under \(.*\)/" "$expected"; then
        top=$(sed -n 's|^every file git tracks, under \(.*\)/$|\1|p' "$expected")
        git -C "$src" ls-tree -r --name-only HEAD | sed "s|^|$top/|" > "$work/expected" || exit 2
        expected=$work/expected
    fi
    members "$artefact" > "$work/members" || { say "$artefact: cannot read what it holds"; continue; }
    sort "$expected" > "$work/listed"
    sort "$work/members" > "$work/held"
    comm -23 "$work/listed" "$work/held" | sed "s|^|$artefact lacks, of what $contents lists: |"
    comm -13 "$work/listed" "$work/held" | sed "s|^|$artefact holds, unlisted in $contents: |"
    cmp -s "$work/listed" "$work/held" || failed=1
done

# SHA256SUMS: what sha256sum writes for the other artefacts, sorted.
if grep -qx SHA256SUMS <(printf '%s\n' "${artefacts[@]}") && [ -f "$dir/SHA256SUMS" ]; then
    mapfile -t summed < <(grep -vx SHA256SUMS "$work/names" | sort)
    (cd "$dir" && sha256sum "${summed[@]}") > "$work/sums" 2> /dev/null
    if ! cmp "$work/sums" "$dir/SHA256SUMS" > "$work/cmp" 2>&1; then
        # cmp names the first byte that differs (counted from 1), or the end
        # of the side that is the beginning of the other.
        where=$(sed -e 's/^.* differ: [a-z]* \([0-9]*\), line \([0-9]*\)$/differs at byte \1 (line \2)/' \
                    -e "s|^cmp: EOF on $dir/SHA256SUMS after byte \\([0-9]*\\).*|ends early, after byte \\1|" \
                    -e 's/^cmp: EOF on .* after byte \([0-9]*\).*/goes on past byte \1/' "$work/cmp")
        echo "SHA256SUMS, against what sha256sum writes for ${summed[*]}, $where"
        diff -u --label "what sha256sum writes" --label "$dir/SHA256SUMS" "$work/sums" "$dir/SHA256SUMS"
        failed=1
    fi
fi
exit "$failed"
