# Release packages: a Debian package of the Linux programs and the object
# module, laid out as cmake --install lays them, and for the cross build a zip
# of round_tally.exe with a short README. Both take the project's version.
set(GRUNDER_MAINTAINER "grunder developers <grunder-dev@lists.grunder.invalid>")
# The names of the packages and the source archive. What a release holds is
# stated apart from the build, in release/contents, and checked against
# what the build makes.
set(GRUNDER_DEB_FILE "${PROJECT_NAME}_${PROJECT_VERSION}_amd64.deb")
set(GRUNDER_ZIP_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(GRUNDER_ZIP_FILE "${GRUNDER_ZIP_NAME}.zip")
set(GRUNDER_SOURCE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}")
set(GRUNDER_SOURCE_FILE "${GRUNDER_SOURCE_NAME}.tar.gz")

set(CPACK_PACKAGE_VENDOR "the grunder developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_GRUNDER_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_SOURCE_DIR}/cmake/cpack_project.cmake")
# Everything is installed as one component (see CMakeLists.txt).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${PROJECT_NAME};/")

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # Text files for Windows, with CR LF line ends: a short README and the
    # licence.
    configure_file("${CMAKE_SOURCE_DIR}/packaging/README-windows.txt" "${CMAKE_BINARY_DIR}/packaging/README.txt"
        @ONLY NEWLINE_STYLE CRLF)
    configure_file("${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_BINARY_DIR}/packaging/LICENSE.txt" @ONLY NEWLINE_STYLE CRLF)
    install(FILES "${CMAKE_BINARY_DIR}/packaging/README.txt" "${CMAKE_BINARY_DIR}/packaging/LICENSE.txt" DESTINATION ".")
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "${GRUNDER_ZIP_NAME}")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    include(CPack)
    return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/roff.cmake")
# The programs' descriptions, as the declarations give them, as roff: the
# entries of the manual page's PROGRAMS.
set(GRUNDER_MAN_ENTRIES "")
foreach(program IN LISTS GRUNDER_PROGRAMS)
    set(text "${GRUNDER_DESCRIPTION_${program}}")
    roff_escape("${text}" text)
    string(REGEX REPLACE "`([^`]*)`" "\\\\fB\\1\\\\fP" text "${text}")
    string(REGEX REPLACE "[ -~]" "" other "${text}")
    if(other)
        message(FATAL_ERROR "A description holds letters the manual page cannot show:\n"
            "  The description of ${program} holds [${other}], which the manual page "
            "cannot show as they stand: give each its roff escape in cmake/roff.cmake")
    endif()
    string(APPEND GRUNDER_MAN_ENTRIES ".TP\n.B ${program}\n\\&${text}\n")
endforeach()
string(STRIP "${GRUNDER_MAN_ENTRIES}" GRUNDER_MAN_ENTRIES)

# What Debian asks of a package's documentation: the copyright (in Debian's
# machine-readable form, with the licence) and the changelog in the doc
# folder, with a README there for the installed system, and the manual page
# grunder(7). Compressed without a name or time stamp, so that two builds
# give the same bytes.
set(doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
# The manual page and the README say where the programs are: the configure
# fills in the rest and leaves the prefix to the install, which alone knows
# it (cmake --install --prefix, or the package's /usr; install_docs.cmake).
# The build tree's page is the one for the prefix configured.
set(GRUNDER_PROGRAM_PATH "@GRUNDER_PREFIX@/${GRUNDER_PROGRAM_DIR}")
set(GRUNDER_OBJECT_PATH "@GRUNDER_PREFIX@/${GRUNDER_OBJECT_DIR}")
set(GRUNDER_DOC_PATH "@GRUNDER_PREFIX@/${doc_dir}")
# And how man finds the page, which the install writes.
set(GRUNDER_MAN_COMMAND "@GRUNDER_MAN_COMMAND@")
set(docs "${CMAKE_BINARY_DIR}/packaging")
configure_file("${CMAKE_SOURCE_DIR}/packaging/grunder.7.in" "${docs}/grunder.7.in" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/README.in" "${docs}/README.in" @ONLY)
file(READ "${docs}/grunder.7.in" page)
roff_escape("${CMAKE_INSTALL_PREFIX}" roff_prefix)
string(REPLACE "@GRUNDER_PREFIX@" "${roff_prefix}" page "${page}")
file(WRITE "${docs}/grunder.7" "${page}")
set(changelog_gz "${docs}/changelog.gz")
add_custom_command(OUTPUT "${changelog_gz}" COMMAND gzip -9nc "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${changelog_gz}"
    DEPENDS "${CMAKE_SOURCE_DIR}/packaging/changelog")
add_custom_target(compressed_docs ALL DEPENDS "${changelog_gz}")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${changelog_gz}" DESTINATION "${doc_dir}")
find_program(GZIP gzip REQUIRED)
install(CODE "set(GRUNDER_DOCS [==[${docs}]==])
    set(GRUNDER_DOC_DIR [==[${doc_dir}]==])
    set(GRUNDER_MAN_DIR [==[${CMAKE_INSTALL_MANDIR}]==])
    set(GZIP [==[${GZIP}]==])
    include([==[${CMAKE_SOURCE_DIR}/cmake/install_docs.cmake]==])")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME "${GRUNDER_DEB_FILE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GRUNDER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps derives the dependency on the C library from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Small programs for learners: arith_menu, an interactive
add/subtract calculator with Swedish texts; round_tally, which prints the
running totals of ten rounds of match results; and exercises that print
values, character codes and counters. They live in
/usr/libexec/grunder so that their short names stay out of the shared
PATH; the object module of show_constants is in /usr/lib/grunder, and
man 7 grunder tells what each program does.")
include(CPack)
