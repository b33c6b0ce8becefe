# The release packages, unless the build leaves them out. The tests pack
# into a folder of their own, build/tests/packages/, so that no package the
# tests made is ever taken for a release's.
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

set(PACKAGE_DIR "${CMAKE_CURRENT_BINARY_DIR}/packages")
set(DEB "${PACKAGE_DIR}/${GRUNDER_DEB_FILE}")
set(DEB_ROOT "${CMAKE_CURRENT_BINARY_DIR}/deb-root")
set(INSTALL_ROOT "${CMAKE_CURRENT_BINARY_DIR}/install-root")

add_test(NAME package.deb_builds
    COMMAND ${BASH} -c [=[rm -rf "$1" && "$2" --config CPackConfig.cmake -B "$1"]=] pack
            ${PACKAGE_DIR} ${CMAKE_CPACK_COMMAND}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME package.deb_unpacks
    COMMAND ${BASH} -c [=[rm -rf "$1" && dpkg-deb -x "$2" "$1"]=] unpack ${DEB_ROOT} ${DEB})
add_test(NAME package.installs
    COMMAND ${BASH} -c [=[rm -rf "$1" && "$2" --install "$3" --component "$4" --prefix "$1"]=] install
            ${INSTALL_ROOT} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_NAME})
add_test(NAME package.deb_metadata COMMAND ${BASH} ${PACKAGE} metadata ${DEB} ${PROJECT_VERSION})
add_test(NAME package.lintian_finds_no_tag_at_all COMMAND ${BASH} ${PACKAGE} lintian ${DEB})
# What a user gets, written out: the programs, the object module, the
# documentation and the manual page, under the prefix, and nothing else
# (nothing in bin/). The programs are those the build makes.
set(PAYLOAD
    lib/grunder/show_constants.o
    share/doc/grunder/copyright share/doc/grunder/changelog.gz share/doc/grunder/README
    share/man/man7/grunder.7.gz)
foreach(program IN LISTS GRUNDER_PROGRAMS)
    list(APPEND PAYLOAD libexec/grunder/${program})
endforeach()
list(TRANSFORM PAYLOAD PREPEND usr/ OUTPUT_VARIABLE DEB_PAYLOAD)
add_test(NAME package.install_tree_holds_the_listed_files
    COMMAND ${BASH} ${PACKAGE} files ${INSTALL_ROOT} ${PAYLOAD})
add_test(NAME package.deb_holds_the_listed_files
    COMMAND ${BASH} ${PACKAGE} files ${DEB_ROOT} ${DEB_PAYLOAD})
add_test(NAME package.install_tree_is_the_deb_payload
    COMMAND ${BASH} ${PACKAGE} same-tree ${DEB_ROOT}/usr ${INSTALL_ROOT})
set_tests_properties(package.deb_builds PROPERTIES FIXTURES_SETUP deb)
set_tests_properties(package.deb_unpacks PROPERTIES FIXTURES_SETUP deb_root FIXTURES_REQUIRED deb)
set_tests_properties(package.installs PROPERTIES FIXTURES_SETUP install_root)
set_tests_properties(package.deb_metadata package.lintian_finds_no_tag_at_all PROPERTIES FIXTURES_REQUIRED deb)
set_tests_properties(package.install_tree_is_the_deb_payload
    PROPERTIES FIXTURES_REQUIRED "deb_root;install_root")
set_tests_properties(package.install_tree_holds_the_listed_files PROPERTIES FIXTURES_REQUIRED install_root)
set_tests_properties(package.deb_holds_the_listed_files PROPERTIES FIXTURES_REQUIRED deb_root)

# Each program, as the package installs it, gives its sample run: the row
# its file of rows marks SAMPLE. A program without one fails, naming that
# file, which bears the name of the program's source folder.
foreach(program IN LISTS GRUNDER_PROGRAMS)
    get_property(has_sample GLOBAL PROPERTY GRUNDER_SAMPLE_OUT_${program} SET)
    if(has_sample)
        get_property(in GLOBAL PROPERTY GRUNDER_SAMPLE_IN_${program})
        get_property(out GLOBAL PROPERTY GRUNDER_SAMPLE_OUT_${program})
        get_property(status GLOBAL PROPERTY GRUNDER_SAMPLE_STATUS_${program})
        transcript(package.deb_runs_${program} COMMAND "${DEB_ROOT}/usr/libexec/${PROJECT_NAME}/${program}"
            IN "${in}" OUT "${out}" STATUS ${status} PROPERTIES FIXTURES_REQUIRED deb_root)
    else()
        get_target_property(source ${program} SOURCES)
        get_filename_component(folder "${source}" DIRECTORY)
        set(rows "tests/${folder}.cmake")
        add_test(NAME package.deb_runs_${program}
            COMMAND ${BASH} -c "echo 'no sample run of ${program}: mark one of its rows SAMPLE in ${rows}' && exit 1")
    endif()
endforeach()

# The zip for Windows holds the very .exe that was built and tested, and a
# README with the CR LF line ends of a Windows text file.
set(ZIP "")
if(ROUND_TALLY_EXE)
    set(ZIP "${PACKAGE_DIR}/${GRUNDER_ZIP_FILE}")
    add_test(NAME package.zip_builds
        COMMAND ${CMAKE_CPACK_COMMAND} --config CPackConfig.cmake -B ${PACKAGE_DIR}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/windows)
    add_test(NAME package.zip_holds_the_exe COMMAND ${BASH} ${PACKAGE} zip ${ZIP} ${ROUND_TALLY_EXE})
    # Both pack into one folder, the .deb first, which clears it.
    set_tests_properties(package.zip_builds PROPERTIES FIXTURES_SETUP zip FIXTURES_REQUIRED deb)
    set_tests_properties(package.zip_holds_the_exe PROPERTIES FIXTURES_REQUIRED zip)
endif()

# A second build of the same source, in another folder and later, packs the
# same bytes.
add_test(NAME package.rebuild_packs_the_same_bytes
    COMMAND ${BASH} ${PACKAGE} rebuild ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/rebuild ${DEB} ${ZIP})
set_tests_properties(package.rebuild_packs_the_same_bytes PROPERTIES
    FIXTURES_REQUIRED "deb;zip" TIMEOUT 600)
