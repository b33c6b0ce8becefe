#!/bin/bash
# Runs this project's .ci/run, as CI does, on a copy of the fixture project
# that has this project's .ci/ (with the files it reads from cmake/ and
# release/) and one change, in a git repository of its own; apt-get is a
# stand-in that says what it was asked for.
#
#   ci_run.sh CHANGE WORK-DIR
#
# CHANGE is one of: none, a-failing-workflow, a-lint-error-in-ci-run,
# a-lint-error-in-a-script, no-install-line, no-install-line-in-the-guide,
# writes-in-the-checkout.
set -u
# shellcheck source=../../release/shell.sh
. "$(dirname "$0")/../../release/shell.sh"
[ $# = 2 ] || usage
change=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
rm -rf "$work" && mkdir -p "$work/stubs" || exit 2
# Writable, whatever the modes of the sources (a distcheck's are read-only).
cp -r "$here/fixtures/project" "$work/project" && chmod -R u+w "$work/project" &&
    cp -r "$top/.ci" "$top/.shellcheckrc" "$top/.gitignore" "$work/project/" && mkdir -p "$work/project/release" "$work/project/cmake" &&
    cp "$top/release/shell.sh" "$work/project/release/" && cp "$top/cmake/preset_value.cmake" "$work/project/cmake/" && chmod -R u+w "$work/project" || exit 2
cd "$work/project" || exit 2
unset FAIL_DEFAULT WRITE_SOURCE
case $change in
    none) ;;
    a-failing-workflow) export FAIL_DEFAULT=ON ;;
    # Harmless when it runs, before the workflows: only the lint sees it.
    a-lint-error-in-ci-run) sed -i "s/^bash .ci\/workflows.sh /echo \$CI\\n&/" .ci/run ;;
    a-lint-error-in-a-script) mkdir bench && printf '#!/bin/bash\ncd elsewhere\n' > bench/run.sh ;;
    no-install-line) sed -i '/apt-get install/d' README.md ;;
    no-install-line-in-the-guide) sed -i '/apt-get install/d' HACKING.md ;;
    writes-in-the-checkout) export WRITE_SOURCE=stray.txt ;;
    *) echo "ci_run.sh: unknown change $change" >&2; exit 2 ;;
esac
# A stand-in for apt-get that says what it was asked for. Its update holds
# APT_LOCK, where given, for two seconds, and fails at once if another
# holds it, as apt-get update does with the package lists' lock.
cat > "$work/stubs/apt-get" << 'EOF' && chmod +x "$work/stubs/apt-get" || exit 2
#!/bin/sh
echo "apt-get $*"
case " $* " in
    *" update "*)
        [ -n "${APT_LOCK:-}" ] || exit 0
        mkdir "$APT_LOCK" 2> /dev/null || { echo "E: Could not get lock $APT_LOCK"; exit 100; }
        sleep 2
        rmdir "$APT_LOCK" ;;
esac
EOF
{ git init -q && git add -A && git -c user.name=ci -c user.email=ci@invalid commit -qm fixture; } || exit 2
# As a maintainer runs it by hand: CI is not set, and .ci/run sets it.
PATH=$work/stubs:$PATH exec env -u CI bash .ci/run
