#!/bin/bash
# Lints every shell script that git tracks with ShellCheck: each file named
# *.sh, and each other file whose first line starts it with bash or sh (as
# .ci/run). .shellcheckrc lets them follow the libraries they source.
#
#   lint.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=()
while IFS= read -r -d '' file; do
    case $file in
        *.sh) scripts+=("$file") ;;
        *) head -n 1 "$file" | grep -qE '^#! *(/usr)?/bin/(env +)?(ba)?sh( |$)' && scripts+=("$file") ;;
    esac
done < <(git ls-files -z)
echo "lint: ${#scripts[@]} shell scripts"
shellcheck "${scripts[@]}"
