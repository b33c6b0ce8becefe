# The release packages, unless the build leaves them out.
if(NOT GRUNDER_PACKAGE_TESTS)
    return()
endif()
# The Debian package is unpacked without installing it, its programs are run
# from there, and it must hold what cmake --install lays out; a second build
# of the same source in another folder must pack the same bytes.
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(LINTIAN lintian)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS OR NOT LINTIAN)
    skipped_tests("dpkg-deb, dpkg-shlibdeps or lintian not found (Debian packages dpkg-dev and lintian)"
        package.deb)
    return()
endif()

set(DEB "${GRUNDER_PACKAGE_DIR}/${GRUNDER_DEB_FILE}")
set(DEB_ROOT "${CMAKE_CURRENT_BINARY_DIR}/deb-root")
set(INSTALL_ROOT "${CMAKE_CURRENT_BINARY_DIR}/install-root")
# Packed as a release packs, into a release folder of the tests' own.
set(RELEASE_DIR "${CMAKE_CURRENT_BINARY_DIR}/release")

add_test(NAME package.deb_builds
    COMMAND ${BASH} -c [=[rm -rf "$1" && "$2" --config CPackConfig.cmake -D "GRUNDER_RELEASE_DIR=$1"]=] pack
            ${RELEASE_DIR} ${CMAKE_CPACK_COMMAND}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME package.deb_unpacks
    COMMAND ${BASH} -c [=[rm -rf "$1" && dpkg-deb -x "$2" "$1"]=] unpack ${DEB_ROOT} ${DEB})
add_test(NAME package.installs
    COMMAND ${BASH} -c [=[rm -rf "$1" && "$2" --install "$3" --prefix "$1"]=] install
            ${INSTALL_ROOT} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
add_test(NAME package.deb_metadata COMMAND ${BASH} ${PACKAGE} metadata ${DEB} ${PROJECT_VERSION})
add_test(NAME package.lintian_finds_no_error COMMAND ${LINTIAN} --fail-on error ${DEB})
# What a user gets, written out: the eleven programs, the object module and
# the documentation, under the prefix, and nothing else (nothing in bin/).
set(PAYLOAD
    libexec/grunder/arith_menu libexec/grunder/round_tally libexec/grunder/hello
    libexec/grunder/template libexec/grunder/echo_int libexec/grunder/show_constants
    libexec/grunder/char_table libexec/grunder/char_code libexec/grunder/count_loop
    libexec/grunder/fixed_number libexec/grunder/distance
    lib/grunder/show_constants.o
    share/doc/grunder/copyright share/doc/grunder/changelog.gz)
list(TRANSFORM PAYLOAD PREPEND usr/ OUTPUT_VARIABLE DEB_PAYLOAD)
add_test(NAME package.install_tree_holds_the_listed_files
    COMMAND ${BASH} ${PACKAGE} files ${INSTALL_ROOT} ${PAYLOAD})
add_test(NAME package.deb_holds_the_listed_files
    COMMAND ${BASH} ${PACKAGE} files ${DEB_ROOT} ${DEB_PAYLOAD})
add_test(NAME package.install_tree_is_the_deb_payload
    COMMAND ${BASH} ${PACKAGE} same-tree ${DEB_ROOT}/usr ${INSTALL_ROOT})
add_test(NAME package.rebuild_packs_the_same_payload
    COMMAND ${BASH} ${PACKAGE} rebuild ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/rebuild ${DEB})
set_tests_properties(package.deb_builds PROPERTIES FIXTURES_SETUP deb)
set_tests_properties(package.deb_unpacks PROPERTIES FIXTURES_SETUP deb_root FIXTURES_REQUIRED deb)
set_tests_properties(package.installs PROPERTIES FIXTURES_SETUP install_root)
set_tests_properties(package.deb_metadata package.lintian_finds_no_error package.rebuild_packs_the_same_payload
    PROPERTIES FIXTURES_REQUIRED deb)
set_tests_properties(package.install_tree_is_the_deb_payload
    PROPERTIES FIXTURES_REQUIRED "deb_root;install_root")
set_tests_properties(package.install_tree_holds_the_listed_files PROPERTIES FIXTURES_REQUIRED install_root)
set_tests_properties(package.deb_holds_the_listed_files PROPERTIES FIXTURES_REQUIRED deb_root)
set_tests_properties(package.rebuild_packs_the_same_payload PROPERTIES TIMEOUT 600)

function(deb_transcript program in out)
    transcript(package.deb_runs_${program} COMMAND "${DEB_ROOT}/usr/libexec/${PROJECT_NAME}/${program}"
        IN "${in}" OUT "${out}" PROPERTIES FIXTURES_REQUIRED deb_root)
endfunction()
deb_transcript(arith_menu [=[+ 2 3\n0\n]=] "${ADD_PROMPTS}${SUM}5${MENU}")
deb_transcript(template "A" "65 is greater than or equal to 10")
deb_transcript(echo_int [=[-17\n]=] [=[-17\n]=])
foreach(program IN LISTS QUIET_PROGRAMS)
    deb_transcript(${program} "" "${OUT_${program}}")
endforeach()

# The zip for Windows holds the very .exe that was built and tested. It joins
# the Debian package in the release folder, so it is packed after it.
set(RELEASED ${GRUNDER_DEB_FILE})
if(ROUND_TALLY_EXE)
    set(ZIP "${CMAKE_BINARY_DIR}/windows/packages/${GRUNDER_ZIP_FILE}")
    add_test(NAME package.zip_builds
        COMMAND ${CMAKE_CPACK_COMMAND} --config CPackConfig.cmake -D "GRUNDER_RELEASE_DIR=${RELEASE_DIR}"
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/windows)
    add_test(NAME package.zip_holds_the_exe COMMAND ${BASH} ${PACKAGE} zip ${ZIP} ${ROUND_TALLY_EXE})
    set_tests_properties(package.zip_builds PROPERTIES FIXTURES_SETUP zip FIXTURES_REQUIRED deb)
    set_tests_properties(package.zip_holds_the_exe PROPERTIES FIXTURES_REQUIRED zip)
    list(APPEND RELEASED ${GRUNDER_ZIP_FILE})
endif()

# The release folder holds the packages and a SHA256SUMS that checks them.
add_test(NAME package.release_folder_holds_the_packages_and_their_sums
    COMMAND ${BASH} ${PACKAGE} release ${RELEASE_DIR} ${RELEASED})
set_tests_properties(package.release_folder_holds_the_packages_and_their_sums
    PROPERTIES FIXTURES_REQUIRED "deb;zip")
