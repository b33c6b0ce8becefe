#!/bin/bash
# Runs a procedure of a page (the README, the guide) as a reader would, from
# the page's own text: the block of commands indented under the line
# "<!-- procedure: NAME -->", in the current folder, one command after the
# other in one shell, with this script's standard input. The first command
# that fails ends it, wherever it stands, naming its line:
# "PAGE:LINE: COMMAND: status N". A command continued with \ counts from
# its first line, and the lines of a here-document (<< 'EOF', any word)
# belong to their command; one that never ends stops the procedure before
# it runs.
#
# "sudo" is the reader's: it runs the command as it stands, except that
# "sudo apt-get install PACKAGE..." checks that each package is installed,
# as dpkg says (CI installs them from that line), and installs nothing; and
# apt, which asks the reader to confirm, is answered yes (apt-get -y).
#
#   readme.sh PAGE NAME
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
page=$1 name=$2
file=$(basename "$page")
# The block under the mark, each line written into the script that runs
# it with a check after each command.
block=$(bash "$(dirname "$0")/marks.sh" "$page" "procedure: $name") || { echo "$block"; exit 1; }
if ! script=$(awk -F '\t' '
    function quote(s) { gsub(/\047/, "\047\\\047\047", s); return "\047" s "\047" }
    {
        at = $1; line = substr($0, length($1) + 2)
        if (heredoc != "") {
            print line
            if (line == heredoc) heredoc = ""
            next
        }
        if (line == "") { print ""; next }
        if (first == 0) { first = at; text = line }
        if (match(line, /<<-? *[\047"]?[A-Za-z_][A-Za-z0-9_]*[\047"]?/)) {
            heredoc = substr(line, RSTART, RLENGTH)
            sub(/^<<-? */, "", heredoc)
            gsub(/[\047"]/, "", heredoc)
            opened = at
        }
        if (line ~ /\\$/) { print line; next }
        print line " || failed " first " " quote(text) " $?"
        first = 0
    }
    END { if (heredoc != "") { print "HEREDOC " opened " " heredoc; exit 1 } }' <<< "$block"); then
    read -r _ line word <<< "$(tail -n 1 <<< "$script")"
    echo "$file:$line: a here-document that ends with $word, and no line $word ends it"
    exit 1
fi
# In a test run of the pages' procedures, each procedure that runs notes
# itself in the file GRUNDER_PROCEDURES_RAN names, for the row that finds
# that every procedure ran.
[ -z "${GRUNDER_PROCEDURES_RAN:-}" ] || echo "$file $name" >> "$GRUNDER_PROCEDURES_RAN"
exec bash -c '
failed() {
    printf "%s:%s: %s: status %s\n" "$0" "$1" "$2" "$3"
    exit 1
}
sudo() {
    if [ "${1:-} ${2:-}" = "apt-get install" ]; then
        shift 2
        local package missing=()
        for package in "$@"; do
            dpkg-query -W -f="\${Status}" "$package" 2> /dev/null | grep -q " ok installed$" || missing+=("$package")
        done
        [ ${#missing[@]} = 0 ] || { echo "not installed: ${missing[*]}"; return 1; }
        return 0
    fi
    if [ "${1:-}" = apt ]; then
        shift
        DEBIAN_FRONTEND=noninteractive apt-get -y "$@"
        return
    fi
    "$@"
}
'"$script" "$file"
