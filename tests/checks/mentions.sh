#!/bin/bash
# Checks that a document has an entry for each of the names given: a line
# that starts with FORMAT, a printf format, filled in with the name (".B %s"
# for an entry of a manual page, "| `%s` |" for a row of a Markdown table),
# and does not go on with more of a name.
#
#   mentions.sh FILE FORMAT -- NAME...
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || usage
file=$1 format=$2
shift 2
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || usage
for name in "$@"; do
    # shellcheck disable=SC2059  # the format is the caller's
    printf -v line "$format" "$name"
    # The entry of "hello" is no entry of "hello_world".
    awk -v line="$line" 'index($0, line) == 1 && substr($0, length(line) + 1, 1) !~ /[[:alnum:]_]/ { found = 1 }
                         END { exit !found }' "$file" ||
        { echo "$file has no entry for $name: no line starts with \"$line\""; failed=1; }
done
exit "$failed"
