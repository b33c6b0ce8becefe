# The release: every way it can fail leaves the last good release folder
# byte for byte as it was (keeps.sh checks that) and says what is missing,
# and a release that passes replaces the folder as a whole. The whole
# release runs in CI; here each failure is shown on a tiny project, or on
# this tree configured without the Windows program.
set(RELEASE_SH "${CMAKE_SOURCE_DIR}/cmake/release.sh")
set(DISTCHECK_SH "${CMAKE_SOURCE_DIR}/cmake/distcheck.sh")
set(KEEPS "${CMAKE_CURRENT_LIST_DIR}/keeps.sh")
set(RELEASES "${CMAKE_CURRENT_BINARY_DIR}/release-fixtures")
find_program(GIT git)
if(NOT GIT)
    skipped_tests("git not found (Debian package git)" release.fixtures)
    return()
endif()
add_test(NAME release.fixtures COMMAND ${BASH} ${CMAKE_CURRENT_LIST_DIR}/fixtures/releases.sh ${RELEASES})
set_tests_properties(release.fixtures PROPERTIES FIXTURES_SETUP releases)
# release_fails(CASE STATUS MESSAGES FOLDER COMMAND...)
function(release_fails case status messages folder)
    bad_run(release.${case} ${status} "${messages}" ${BASH} ${KEEPS} ${folder} -- ${ARGN})
    set_tests_properties(release.${case} PROPERTIES FIXTURES_REQUIRED releases)
endfunction()

# This tree, configured without the Windows program, makes no release, even
# where an earlier build left a Windows build behind; make ends with 2.
set(NO_WINDOWS "round_tally.exe was not built in this build (GRUNDER_WINDOWS is OFF): install Debian's g++-mingw-w64-x86-64 and configure with -DGRUNDER_WINDOWS=ON")
foreach(case IN ITEMS without_the_windows_program a_stale_windows_build)
    set(plant "")
    if(case STREQUAL "a_stale_windows_build")
        set(plant [=[mkdir -p "$3/windows/bin" && touch "$3/windows/bin/round_tally.exe" "$3/windows/CPackConfig.cmake" &&]=])
    endif()
    bad_run(release.refuses_${case} 2 "${NO_WINDOWS}"
        ${BASH} -c "rm -rf \"$3\" && \"$1\" -S \"$2\" -B \"$3\" -DGRUNDER_WINDOWS=OFF -DBUILD_TESTING=OFF > /dev/null && ${plant} cp -a \"$4\" \"$3/release\" && exec \"$5\" \"$3/release\" -- \"$1\" --build \"$3\" --target release"
        release ${CMAKE_COMMAND} ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/release-${case} ${RELEASES}/dirty-release ${KEEPS})
    set_tests_properties(release.refuses_${case} PROPERTIES FIXTURES_REQUIRED releases)
endforeach()

# A release of a tiny project, from a repository of its own, that fails in
# one way each.
function(tiny_release_fails case messages)
    release_fails(${case} 1 "${messages}" ${RELEASES}/${ARGV2}-release
        ${BASH} ${RELEASE_SH} make ${RELEASES}/${ARGV2} ${RELEASES}/${ARGV2}-work ${RELEASES}/${ARGV2}-release tiny-0.1)
endfunction()
tiny_release_fails(refuses_changes_not_committed
    "tracked files differ from the last commit (CMakeLists.txt): a release is made from one commit" dirty)
tiny_release_fails(stops_at_a_file_missing_from_the_archive
    "distcheck: the configure of the tree from tiny-0.1.tar.gz failed;extra.cmake;the distcheck of tiny-0.1.tar.gz failed" untracked)
tiny_release_fails(stops_at_a_failing_test
    "distcheck: the tests of the tree from tiny-0.1.tar.gz failed;fails_on_purpose" failing)
tiny_release_fails(stops_at_a_failing_package_step
    "CPack Error: CPack generator not specified;release: packing failed (above)" nopack)
tiny_release_fails(wants_the_build_to_name_its_packages "the distcheck's build names no packages" good)
# Root writes into the read-only tree all the same, so the tree is compared
# with itself; anyone else is stopped where the build writes.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
    set(written "distcheck: the build or its tests wrote into the source tree: stray")
else()
    set(written "tiny-0.1/stray;Permission denied")
endif()
tiny_release_fails(stops_when_the_build_writes_into_its_sources "${written}" writes)
# The distcheck alone: a good archive passes, from a tree it made read-only,
# and installs; an archive must hold one folder of its own name.
add_test(NAME release.distcheck_passes_a_good_archive_from_a_read_only_tree
    COMMAND ${BASH} -c [=["$1" "$2/archives/tiny-0.1.tar.gz" "$2/good-distcheck" && test -f "$2/good-distcheck/install/share/tiny/CMakeLists.txt"]=]
            distcheck ${DISTCHECK_SH} ${RELEASES})
set_tests_properties(release.distcheck_passes_a_good_archive_from_a_read_only_tree PROPERTIES FIXTURES_REQUIRED releases)
bad_run(release.distcheck_wants_one_folder_named_as_the_archive 1
    "holds [other] at its top, not the one folder tiny-0.1/"
    ${BASH} ${DISTCHECK_SH} ${RELEASES}/archives/other/tiny-0.1.tar.gz ${RELEASES}/other-work)
set_tests_properties(release.distcheck_wants_one_folder_named_as_the_archive PROPERTIES FIXTURES_REQUIRED releases)
# Not a checkout of its own: a folder inside this project's.
release_fails(refuses_a_folder_that_is_no_git_checkout 1 "is not the top of a git checkout" ${RELEASES}/elsewhere-release
    ${BASH} ${RELEASE_SH} make ${CMAKE_CURRENT_LIST_DIR}/fixtures/clock_in_package ${RELEASES}/elsewhere-work
    ${RELEASES}/elsewhere-release tiny-0.1)

# The last step: the staging folder, once checked, takes the place of the
# release folder whatever it held, an older version's files among them; a
# staging folder that fails the check leaves it alone.
add_test(NAME release.publish_replaces_the_folder_as_a_whole
    COMMAND ${BASH} -c [=["$1" publish "$2/stage" "$2/older" p.deb p.zip p.tar.gz && "$3" files "$2/older" p.deb p.zip p.tar.gz SHA256SUMS]=]
            publish ${RELEASE_SH} ${RELEASES} ${PACKAGE})
set_tests_properties(release.publish_replaces_the_folder_as_a_whole PROPERTIES FIXTURES_REQUIRED releases)
release_fails(publish_leaves_the_folder_when_the_check_fails 1
    "not listed, but in ${RELEASES}/stage-extra: left-over;${RELEASES}/older-kept is as it was" ${RELEASES}/older-kept
    ${BASH} ${RELEASE_SH} publish ${RELEASES}/stage-extra ${RELEASES}/older-kept p.deb p.zip p.tar.gz)
