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

# The programs' descriptions, as the declarations give them: one line each,
# the name and the description separated by a tab, for the check of the
# README's table; and as roff, the entries of the manual page's PROGRAMS.
set(descriptions "")
set(GRUNDER_MAN_ENTRIES "")
foreach(program IN LISTS GRUNDER_PROGRAMS)
    set(text "${GRUNDER_DESCRIPTION_${program}}")
    string(APPEND descriptions "${program}\t${text}\n")
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REPLACE "å" "\\[oa]" text "${text}")
    string(REPLACE "ä" "\\[:a]" text "${text}")
    string(REPLACE "ö" "\\[:o]" text "${text}")
    string(REGEX REPLACE "`([^`]*)`" "\\\\fB\\1\\\\fP" text "${text}")
    string(REGEX REPLACE "[ -~]" "" other "${text}")
    if(other)
        message(FATAL_ERROR "A description holds letters the manual page cannot show:\n"
            "  The description of ${program} holds [${other}], which the manual page "
            "cannot show as they stand: give each its roff escape in cmake/packaging.cmake")
    endif()
    string(APPEND GRUNDER_MAN_ENTRIES ".TP\n.B ${program}\n\\&${text}\n")
endforeach()
string(STRIP "${GRUNDER_MAN_ENTRIES}" GRUNDER_MAN_ENTRIES)
file(WRITE "${CMAKE_BINARY_DIR}/packaging/descriptions.txt" "${descriptions}")

# What Debian asks of a package's documentation: the copyright (in Debian's
# machine-readable form, with the licence) and the changelog in the doc
# folder, with a README there for the installed system, and the manual page
# grunder(7). Compressed without a name or time stamp, so that two builds
# give the same bytes.
set(doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
configure_file("${CMAKE_SOURCE_DIR}/packaging/grunder.7.in" "${CMAKE_BINARY_DIR}/packaging/grunder.7" @ONLY)
set(compressed "")
foreach(file IN ITEMS "${CMAKE_SOURCE_DIR}/packaging/changelog" "${CMAKE_BINARY_DIR}/packaging/grunder.7")
    get_filename_component(name "${file}" NAME)
    set(gz "${CMAKE_BINARY_DIR}/packaging/${name}.gz")
    add_custom_command(OUTPUT "${gz}" COMMAND gzip -9nc "${file}" > "${gz}" DEPENDS "${file}")
    list(APPEND compressed "${gz}")
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${CMAKE_SOURCE_DIR}/packaging/README"
    "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${doc_dir}")
install(FILES "${CMAKE_BINARY_DIR}/packaging/grunder.7.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man7")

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
