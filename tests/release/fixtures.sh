#!/bin/bash
# shellcheck disable=SC2016  # the ${...} are CMake's, written as they stand
# Makes the known-bad inputs for the bad runs of the release in DIR: git
# repositories of a tiny project, each wrong in one way a release must
# refuse, a last good release folder for each, staging folders for the last
# step of a release, and release folders whose SHA256SUMS is wrong in one
# way each.
#
#   fixtures.sh DIR
set -eu
dir=$1
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"

# repo NAME LINE...: a repository whose one commit is a project that has one
# passing test, with LINEs added to it.
repo() {
    local name=$1
    shift
    mkdir "$name"
    {
        echo 'cmake_minimum_required(VERSION 3.25)'
        echo 'project(tiny VERSION 0.1 LANGUAGES NONE)'
        echo 'enable_testing()'
        echo 'add_test(NAME passes COMMAND ${CMAKE_COMMAND} -E true)'
        echo 'install(FILES CMakeLists.txt DESTINATION share/tiny)'
        printf '%s\n' "$@"
    } > "$name/CMakeLists.txt"
    git -C "$name" init -q
    git -C "$name" add CMakeLists.txt
    git -C "$name" -c user.name=fixture -c user.email=fixture@invalid commit -qm "$name"
    last_good "$name"
}
# last_good NAME: the last good release of NAME, which a failed release must
# leave as it was.
last_good() {
    mkdir "$1-release"
    printf 'the last good release\n' > "$1-release/tiny_0.0_all.deb"
    (cd "$1-release" && sha256sum tiny_0.0_all.deb > SHA256SUMS)
}
# A file the build needs that was never committed: the archive lacks it.
repo untracked 'include(${CMAKE_SOURCE_DIR}/extra.cmake)'
touch untracked/extra.cmake
repo failing 'add_test(NAME fails_on_purpose COMMAND ${CMAKE_COMMAND} -E false)'
repo writes 'file(WRITE "${CMAKE_SOURCE_DIR}/stray" "")'
# An install that writes into the sources.
repo installs 'install(CODE "file(WRITE \"${CMAKE_SOURCE_DIR}/stray\" \"\")")'
# A configure that gives a tracked file a new time, and nothing else.
repo touches 'file(TOUCH "${CMAKE_SOURCE_DIR}/CMakeLists.txt")'
# A test that interrupts the release it runs in, as Ctrl-C does: SIGINT to
# its whole process group.
repo interrupts 'add_test(NAME interrupts COMMAND sh -c "kill -INT 0")'
# A project that names its packages, as this one does, but has nothing to
# pack them with.
repo nopack 'file(WRITE ${CMAKE_BINARY_DIR}/release-packages.txt "tiny_0.1_all.deb\ntiny-0.1.tar.gz\n")'
# A project that packs what it names, a Debian package, and so makes a
# whole release.
repo packs 'file(WRITE ${CMAKE_BINARY_DIR}/release-packages.txt "tiny_0.1_all.deb\ntiny-0.1.tar.gz\n")' \
    'set(CPACK_GENERATOR DEB)' 'set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)' \
    'set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE all)' 'set(CPACK_DEBIAN_PACKAGE_MAINTAINER "nobody <nobody@invalid>")' \
    'include(CPack)'
# A change to a tracked file, not committed.
repo dirty
echo '# changed' >> dirty/CMakeLists.txt
# For a release from a folder that is no checkout.
last_good elsewhere
# Archives for the distcheck alone: a good one, whose tests find its sources
# read-only, and one whose top folder has another name than the archive.
# read-only and no git repository around them; and one with no tests.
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

# Staging folders: one as a release makes it, one with a file too many; and
# a release folder of an older version.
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

# Release folders: two packages and a SHA256SUMS that is wrong in one way.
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
