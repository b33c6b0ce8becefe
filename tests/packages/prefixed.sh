#!/bin/bash
# Installs the build under PREFIX, as cmake --install --prefix does, and
# checks that its manual page and README name the paths of that install,
# and no other (not the package's /usr): the FILES of the page and the
# README's command line, the page's with its hyphens escaped, as roff has
# them; and that the README says how man finds the page there.
#
#   prefixed.sh CMAKE BUILD-DIR PREFIX
set -u
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 3 ] || usage
cmake=$1 build=$2 prefix=$3
rm -rf "$prefix"
"$cmake" --install "$build" --component grunder --prefix "$prefix" > /dev/null || exit 2
page=$(gzip -dc "$prefix/share/man/man7/grunder.7.gz") || exit 2
readme=$(cat "$prefix/share/doc/grunder/README") || exit 2
roff=${prefix//-/\\-}
check "the manual page's folder of the programs" ".I $roff/libexec/grunder/" "$(grep -x '\.I .*/libexec/grunder/' <<< "$page")"
check "the manual page's object module" ".I $roff/lib/grunder/show_constants.o" "$(grep -x '\.I .*show_constants\.o' <<< "$page")"
check "the README's command line" "    $prefix/libexec/grunder/arith_menu" "$(grep -x ' *.*/arith_menu' <<< "$readme")"
check "the README's manual page" "    man -M $prefix/share/man 7 grunder" "$(grep -x ' *man .*' <<< "$readme")"
others=$(grep -n '/usr/' <<< "$page$readme")
[ -z "$others" ] || { echo "other paths than the install's:"; echo "$others"; failed=1; }
rm -rf "$prefix"
exit "$failed"
