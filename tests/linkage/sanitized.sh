#!/bin/bash
# Checks that ELF programs carry the sanitizers they were built with: each
# needs the runtime library of each (libasan for address, libubsan for
# undefined, libtsan for thread, liblsan for leak).
#
#   sanitized.sh READELF SANITIZER,... -- FILE...
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
{ [ $# -ge 4 ] && [ "$3" = -- ]; } || usage
readelf=$1 sanitizers=$2
shift 3
for f in "$@"; do
    needed=$(needed_by "$readelf" "$f")
    for sanitizer in ${sanitizers//,/ }; do
        case $sanitizer in
            address) library=libasan ;;
            undefined) library=libubsan ;;
            thread) library=libtsan ;;
            leak) library=liblsan ;;
            *) echo "sanitized.sh: no runtime known for $sanitizer" >&2; exit 2 ;;
        esac
        grep -q "^$library\.so" <<< "$needed" || { echo "$f: not built with $sanitizer (it needs no $library)"; failed=1; }
    done
done
exit "$failed"
