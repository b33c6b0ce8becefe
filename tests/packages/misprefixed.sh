#!/bin/bash
# A stand-in for cmake that installs as GRUNDER_CMAKE does, then writes the
# installed README's command line with the package's /usr rather than the
# prefix it was given: the documentation of an install that does not name
# where it is, for prefixed.sh to find.
#
#   misprefixed.sh --install BUILD-DIR ... --prefix PREFIX
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
{ [ $# -ge 3 ] && [ -n "${GRUNDER_CMAKE:-}" ]; } || usage
"$GRUNDER_CMAKE" "$@" || exit
prefix=${*: -1}
sed -i "s|$prefix/libexec/|/usr/libexec/|" "$prefix/share/doc/grunder/README"
