#!/bin/bash
# shellcheck disable=SC2016  # the ${...} are CMake's, written as they stand
# Makes the known-bad inputs for the bad runs of the release in DIR: git
# repositories of a tiny project, each wrong in one way a release must
# refuse or fail at, each with a last good release folder; staging folders
# for the last step of a release; and release folders that break one check
# of the folder's each.
#
#   fixtures.sh DIR
set -eu
# shellcheck source=../lib/lib.sh
. "$(dirname "$0")/../lib/lib.sh"
[ $# = 1 ] || usage
# As a release makes its files, whatever the caller's umask.
umask 022
dir=$1
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"

# What a release of the tiny project holds, as release/contents states it.
contents() {
    cat << 'EOF'
-rw-r--r-- tiny-@VERSION@.tar.gz
    every file git tracks, under tiny-@VERSION@/
-rw-r--r-- tiny_@VERSION@_all.deb
    drwxr-xr-x root/root ./usr/
    drwxr-xr-x root/root ./usr/share/
    drwxr-xr-x root/root ./usr/share/tiny/
    -rw-r--r-- root/root ./usr/share/tiny/CMakeLists.txt
-rw-r--r-- SHA256SUMS
EOF
}
# The lines of a project that packs its Debian package as release/contents
# names it.
packs=('set(CPACK_GENERATOR DEB)' 'set(CPACK_DEBIAN_FILE_NAME tiny_0.1_all.deb)'
       'set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE all)' 'set(CPACK_DEBIAN_PACKAGE_MAINTAINER "nobody <nobody@invalid>")'
       'include(CPack)')

# commit DIR MESSAGE: commits all that DIR holds, whoever runs this.
commit() {
    git -C "$1" add -A
    git -C "$1" -c user.name=fixture -c user.email=fixture@invalid commit -qm "$2"
}
# repo NAME LINE...: a repository whose one commit is a project that has one
# test and release/contents, with LINEs added to it, and whatever NAME/
# held already. The test passes where CI is true, as the distcheck runs its
# tests, whatever the caller's environment: there a missing tool stops.
repo() {
    local name=$1
    shift
    mkdir -p "$name/release"
    {
        echo 'cmake_minimum_required(VERSION 3.25)'
        echo 'project(tiny VERSION 0.1 LANGUAGES NONE)'
        echo 'enable_testing()'
        echo 'add_test(NAME passes COMMAND sh -c [=[test "$CI" = true]=])'
        echo 'install(FILES CMakeLists.txt DESTINATION share/tiny)'
        printf '%s\n' "$@"
    } > "$name/CMakeLists.txt"
    [ -f "$name/release/contents" ] || contents > "$name/release/contents"
    git -C "$name" init -q
    commit "$name" "$name"
    last_good "$name"
}
# last_good NAME: the last good release of NAME, which a failed release must
# leave as it was.
last_good() {
    last_good_release "$1-release" tiny_0.0_all.deb
}

# A whole release: it packs what release/contents names.
repo packs "${packs[@]}"
# One fault for each step of a release, in the order the steps come:
# a change to a tracked file, not committed;
repo dirty "${packs[@]}"
echo '# changed' >> dirty/CMakeLists.txt
# The same, for a release that a crash left with its last release aside.
repo crashed "${packs[@]}"
echo '# changed' >> crashed/CMakeLists.txt
# a folder that is no git checkout of its own, but one inside this one's;
mkdir notacheckout
last_good notacheckout
# no release/contents to say what a release holds;
repo nocontents "${packs[@]}"
git -C nocontents rm -q release/contents
commit nocontents "No contents"
# an archive that leaves a tracked file out;
mkdir exportignored
echo 'extra export-ignore' > exportignored/.gitattributes
touch exportignored/extra
repo exportignored "${packs[@]}"
# a temporary folder that is not there, for the distcheck's tree;
repo notmp "${packs[@]}"
# a file the build needs that was never committed: the archive lacks it;
repo untracked 'include(${CMAKE_SOURCE_DIR}/extra.cmake)'
touch untracked/extra.cmake
# a configure that gives a tracked file a new time, and nothing else;
repo touches 'file(TOUCH "${CMAKE_SOURCE_DIR}/CMakeLists.txt")'
# a build that fails, and one that writes into its sources;
repo buildfails 'add_custom_target(fails ALL COMMAND ${CMAKE_COMMAND} -E false)'
repo writes 'file(WRITE "${CMAKE_SOURCE_DIR}/stray" "")'
# a failing test, which says why;
repo failing 'add_test(NAME fails_on_purpose COMMAND sh -c "echo fails_on_purpose says why && false")'
# an install that writes into the sources;
repo installs 'install(CODE "file(WRITE \"${CMAKE_SOURCE_DIR}/stray\" \"\")")'
# nothing to pack with;
repo nopack
# a package named otherwise than release/contents names it;
repo misnamed "${packs[@]/tiny_0.1_all.deb/tiny-0.1.deb}"
# a package that holds a file release/contents does not list, which the
# check of the staging folder, the last step, finds.
repo unlisted 'install(FILES CMakeLists.txt DESTINATION share/tiny RENAME extra)' "${packs[@]}"
# A test that signals the release it runs in, as the bad run names it, then
# waits, deaf to every signal, for the release to end it: the release must
# end its processes itself. One project for each signal, so that their
# releases run side by side.
for signal in int term hup; do
    mkdir "interrupts-$signal"
    cat > "interrupts-$signal/signal.sh" << 'EOF'
# Ctrl-C signals the terminal's process group; kill(1) and a closing
# terminal signal the release alone, its process group's leader.
trap '' INT TERM HUP
case $TINY_SIGNAL_TO in
    group) kill -s "$TINY_SIGNAL" 0 ;;
    leader) kill -s "$TINY_SIGNAL" "$(ps -o pgid= -p $$ | tr -d ' ')" ;;
esac
exec sleep 600
EOF
    repo "interrupts-$signal" 'add_test(NAME interrupts COMMAND sh ${CMAKE_SOURCE_DIR}/signal.sh)' "${packs[@]}"
done

# Archives for the distcheck alone: a good one, whose tests find its sources
# read-only and no git repository around them; one whose top folder has
# another name than the archive; and one with no tests.
repo good 'add_test(NAME sources_are_read_only COMMAND find ${CMAKE_SOURCE_DIR} -perm /222 -print -quit)' \
    'set_tests_properties(sources_are_read_only PROPERTIES FAIL_REGULAR_EXPRESSION .)' \
    'add_test(NAME no_git_repository_around COMMAND git -C ${CMAKE_SOURCE_DIR} rev-parse --show-toplevel)' \
    'set_tests_properties(no_git_repository_around PROPERTIES WILL_FAIL ON)'
mkdir archives
git -C good archive --format=tar --prefix=tiny-0.1/ HEAD | gzip -9n > archives/tiny-0.1.tar.gz
mkdir archives/other
git -C good archive --format=tar --prefix=other/ HEAD | gzip -9n > archives/other/tiny-0.1.tar.gz
mkdir notests
printf 'cmake_minimum_required(VERSION 3.25)\nproject(tiny NONE)\nenable_testing()\n' > notests/CMakeLists.txt
mkdir archives/notests
tar -czf archives/notests/tiny-0.1.tar.gz --transform 's|^notests|tiny-0.1|' notests
# An archive whose table holds a test of the machinery, and one whose table
# has a test that its run leaves out.
mkdir machinery
printf 'cmake_minimum_required(VERSION 3.25)\nproject(tiny NONE)\nenable_testing()\nadd_test(NAME mechanism COMMAND true)\nset_tests_properties(mechanism PROPERTIES LABELS machinery)\n' > machinery/CMakeLists.txt
mkdir archives/machinery
tar -czf archives/machinery/tiny-0.1.tar.gz --transform 's|^machinery|tiny-0.1|' machinery
mkdir unrun
printf 'cmake_minimum_required(VERSION 3.25)\nproject(tiny NONE)\nenable_testing()\nadd_test(NAME runs COMMAND true)\nadd_test(NAME unrun COMMAND true)\nset_tests_properties(unrun PROPERTIES DISABLED ON)\n' > unrun/CMakeLists.txt
mkdir archives/unrun
tar -czf archives/unrun/tiny-0.1.tar.gz --transform 's|^unrun|tiny-0.1|' unrun

# The last step alone: a source whose release/contents names three
# artefacts, a staging folder as a release makes it, one with a file too
# many, and a release folder of an older version.
mkdir -p staged/release
printf -- '-rw-r--r-- %s\n' p.deb p.tar.gz p.zip SHA256SUMS > staged/release/contents
for stage in stage stage-extra; do
    mkdir "$stage"
    for artefact in p.deb p.zip p.tar.gz; do
        printf '%s\n' "$artefact" > "$stage/$artefact"
    done
done
touch stage-extra/left-over
mkdir older
printf 'an older release\n' > older/p_0.9.deb
(cd older && sha256sum p_0.9.deb > SHA256SUMS)
cp -a older older-kept

# A source whose release/contents lists what each kind of artefact holds,
# and artefacts that each hold one thing other than it lists: an archive
# without a tracked file, a package with a folder closed to others (as one
# packed under umask 027 has), a zip without its README.
mkdir -p held/release
cat > held/release/contents << 'EOF'
-rw-r--r-- h-@VERSION@.tar.gz
    every file git tracks, under h-@VERSION@/
-rw-r--r-- h_@VERSION@_all.deb
    drwxr-xr-x root/root ./usr/
    -rw-r--r-- root/root ./usr/h
-rw-r--r-- h-@VERSION@.zip
    -rw-r--r-- README.txt
    -rw-r--r-- h.txt
EOF
touch held/h held/more
git -C held init -q
commit held held
mkdir -p unheld/tar/h-0.1 unheld/deb/DEBIAN unheld/deb/usr unheld/zip
touch unheld/tar/h-0.1/h
tar -czf unheld/h-0.1.tar.gz -C unheld/tar h-0.1
printf 'Package: h\nVersion: 0.1\nArchitecture: all\nMaintainer: n <n@invalid>\nDescription: h\n' > unheld/deb/DEBIAN/control
touch unheld/deb/usr/h
chmod 0750 unheld/deb/usr
chmod 0644 unheld/deb/usr/h
dpkg-deb --root-owner-group --build unheld/deb unheld/h_0.1_all.deb > /dev/null
touch unheld/zip/h.txt
(cd unheld/zip && cmake -E tar cf ../h-0.1.zip --format=zip h.txt)
chmod 0644 unheld/*.*

# Release folders of two artefacts, each breaking one check of the folder's;
# a source whose release/contents names nothing; one whose contents give a
# member before any artefact; and one with an artefact written without its
# mode.
mkdir -p two/release unnamed/release orphan/release modeless/release
printf -- '-rw-r--r-- %s\n' p.deb p.zip SHA256SUMS > two/release/contents
printf '# nothing but a comment\n\n' > unnamed/release/contents
printf -- '    -rw-r--r-- x.txt\n-rw-r--r-- p.zip\n' > orphan/release/contents
printf -- '-rw-r--r-- p.deb\np.zip\n' > modeless/release/contents
sums() {
    mkdir "$1"
    printf 'deb\n' > "$1/p.deb"
    printf 'zip\n' > "$1/p.zip"
    (cd "$1" && sha256sum p.deb p.zip > SHA256SUMS)
}
sums one-blank
sed -i '1s/  / /' one-blank/SHA256SUMS
sums one-missing
sed -i '/p\.zip$/d' one-missing/SHA256SUMS
sums one-twice
(cd one-twice && sha256sum p.deb >> SHA256SUMS)
sums no-line-end
truncate -s -1 no-line-end/SHA256SUMS
sums extra
touch extra/p.tar.gz
sums no-zip
rm no-zip/p.zip
(cd no-zip && sha256sum p.deb > SHA256SUMS)
sums group-readable-only
chmod 0640 group-readable-only/p.zip
# Made under umask 002, as a group's shared folder makes files.
sums group-writable
chmod 0664 group-writable/p.deb group-writable/SHA256SUMS
