# Release packages: a Debian package of the Linux programs and the object
# module, laid out as cmake --install lays them, and for the cross build a zip
# of round_tally.exe with a short README. Both take the project's version.
set(GRUNDER_MAINTAINER "grunder developers <grunder-dev@lists.grunder.invalid>")
# The names of the two packages, which a release folder holds with their
# SHA256SUMS. The list is written into the build tree too, for the check of
# a release folder outside the test table.
set(GRUNDER_DEB_FILE "${PROJECT_NAME}_${PROJECT_VERSION}_amd64.deb")
set(GRUNDER_ZIP_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(GRUNDER_ZIP_FILE "${GRUNDER_ZIP_NAME}.zip")

set(CPACK_PACKAGE_VENDOR "the grunder developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DIRECTORY "${GRUNDER_PACKAGE_DIR}")
# A release gathers both packages and their checksums in one folder.
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/release.cmake")

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    install(FILES "${CMAKE_SOURCE_DIR}/packaging/README-windows.txt" DESTINATION "." RENAME README.txt)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "${GRUNDER_ZIP_NAME}")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    include(CPack)
    return()
endif()

# What Debian asks of every package's documentation folder. The changelog is
# compressed without a name or time stamp, so two builds give the same bytes.
set(doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
    COMMAND gzip -9nc "${CMAKE_BINARY_DIR}/packaging/changelog" > "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
    DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog")
add_custom_target(changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
    DESTINATION "${doc_dir}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME "${GRUNDER_DEB_FILE}")
file(WRITE "${CMAKE_BINARY_DIR}/release-packages.txt" "${GRUNDER_DEB_FILE}\n${GRUNDER_ZIP_FILE}\n")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GRUNDER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps derives the dependency on the C library from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Eleven small programs for learners: arith_menu, an interactive
add/subtract calculator with Swedish texts; round_tally, which prints the
running totals of ten rounds of match results; and nine exercises that
print values, character codes and counters. They live in
/usr/libexec/grunder so that their short names stay out of the shared
PATH; the object module of show_constants is in /usr/lib/grunder.")
include(CPack)
