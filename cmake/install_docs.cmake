# Run by cmake --install and by cpack (install(CODE) in packaging.cmake):
# the manual page and the README name where the programs are, so they are
# made as they are installed, for the prefix of that install, from the
# templates the configure wrote; the page is then compressed without a name
# or time stamp, so that two packings give the same bytes.
#
# Set by the install rule: GRUNDER_DOCS (the folder of the templates),
# GRUNDER_DOC_DIR and GRUNDER_MAN_DIR (the folders under the prefix), GZIP.
include("${CMAKE_CURRENT_LIST_DIR}/roff.cmake")
string(RANDOM LENGTH 12 tag)
set(work "${GRUNDER_DOCS}/install-${tag}")
file(MAKE_DIRECTORY "${work}")
# man finds the page of an install under /usr or /usr/local by itself; one
# elsewhere, as under ~/.local, is named by its folder.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
    set(man_command "man 7 grunder")
else()
    set(man_command "man -M ${CMAKE_INSTALL_PREFIX}/${GRUNDER_MAN_DIR} 7 grunder")
endif()
foreach(template IN ITEMS grunder.7 README)
    file(READ "${GRUNDER_DOCS}/${template}.in" text)
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    if(template STREQUAL "grunder.7")
        roff_escape("${prefix}" prefix)
    endif()
    string(REPLACE "@GRUNDER_PREFIX@" "${prefix}" text "${text}")
    string(REPLACE "@GRUNDER_MAN_COMMAND@" "${man_command}" text "${text}")
    file(WRITE "${work}/${template}" "${text}")
endforeach()
execute_process(COMMAND "${GZIP}" -9nc "${work}/grunder.7" OUTPUT_FILE "${work}/grunder.7.gz" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "gzip could not compress the manual page (${work}/grunder.7)")
endif()
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL "${work}/grunder.7.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${GRUNDER_MAN_DIR}/man7" FILE_PERMISSIONS ${readable})
file(INSTALL "${work}/README" DESTINATION "${CMAKE_INSTALL_PREFIX}/${GRUNDER_DOC_DIR}" FILE_PERMISSIONS ${readable})
file(REMOVE_RECURSE "${work}")
