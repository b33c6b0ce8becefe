#!/bin/bash
# Runs COMMAND, as root, in a copy of the system of its own: in a mount
# namespace of its own, /usr, /etc and /var are overlays whose changes land
# in DIR, so that a package it installs and removes (apt, dpkg, their
# databases and caches, the manual's index) leaves the machine as it was,
# whatever else runs on it. A grunder package that the machine has
# installed is first removed in that copy, and that is said: the machine's
# own stays.
#
#   own_system.sh DIR COMMAND...
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# -ge 2 ] || usage
dir=$1
shift
as_root || { echo "own_system.sh: a copy of the system needs root"; exit 2; }
rm -rf "$dir" && mkdir -p "$dir" || exit 2
# shellcheck disable=SC2016  # the copy's own shell expands them
exec unshare --mount --propagation private -- bash -c '
    dir=$1
    shift
    for folder in usr etc var; do
        mkdir -p "$dir/$folder" "$dir/$folder.work" &&
            mount -t overlay overlay -o "lowerdir=/$folder,upperdir=$dir/$folder,workdir=$dir/$folder.work" "/$folder" || exit 2
    done
    installed=$(dpkg-query -W -f="\${Status} \${Version}" grunder 2> /dev/null)
    case $installed in
        *" installed "*)
            echo "own_system.sh: this machine has grunder ${installed##* } installed; this copy of the system removes it first, the machine keeps it"
            dpkg --purge grunder > /dev/null || exit 2 ;;
    esac
    exec "$@"' own_system "$dir" "$@"
