# The test build, which every test requires: brings the build up to date,
# with as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, or as the machine
# has processors. CTest has read the test definitions before this runs: if
# the build configured the project anew and so changed them (a row, a
# folder, a declaration edited since), the tests about to run are the old
# ones, so it fails and says to run ctest again, rather than let them pass.
#
# First it makes the tests' folder, GRUNDER_TESTS_TMPDIR, anew (and no other
# folder: its name is grunder-tests.TAG), with an
# empty TMPDIR in it for each test NAMES lists, so that none holds what an
# earlier run left; and lists what the system's temporary folder,
# GRUNDER_SYSTEM_TMPDIR, holds as the tests begin, in BEFORE, for the row
# that runs after them. CTest gives it both folders. It clears the list RAN
# of the pages' procedures that the last run ran.
#
#   cmake -DBUILD_DIR=DIR -DBEFORE=FILE -DNAMES=FILE -DRAN=FILE -P build.cmake
function(definitions variable)
    file(GLOB files "${BUILD_DIR}/CTestTestfile.cmake" "${BUILD_DIR}/tests/CTestTestfile.cmake"
        "${BUILD_DIR}/tests/*/CTestTestfile.cmake" "${BUILD_DIR}/tests/*.cmake" "${BUILD_DIR}/tests/*/area.cmake"
        "${NAMES}")
    set(sums "")
    foreach(file IN LISTS files)
        file(SHA256 "${file}" sum)
        string(APPEND sums "${file} ${sum}\n")
    endforeach()
    set(${variable} "${sums}" PARENT_SCOPE)
endfunction()

set(TESTS_TMPDIR "$ENV{GRUNDER_TESTS_TMPDIR}")
set(SYSTEM_TMPDIR "$ENV{GRUNDER_SYSTEM_TMPDIR}")
if(TESTS_TMPDIR STREQUAL "" OR SYSTEM_TMPDIR STREQUAL "")
    message(FATAL_ERROR "build: GRUNDER_TESTS_TMPDIR and GRUNDER_SYSTEM_TMPDIR are not set: run it from ctest")
endif()
# It empties the table's own folder alone, a folder grunder-tests.TAG:
# should a slip of the build give it the system's folder, or another, it
# stops rather than remove what is not its own.
get_filename_component(name "${TESTS_TMPDIR}" NAME)
if(NOT name MATCHES "^grunder-tests[.][0-9a-f]+$")
    message(FATAL_ERROR "build: GRUNDER_TESTS_TMPDIR is no folder of the table's own\n"
        " (grunder-tests.TAG), so it is left as it is: ${TESTS_TMPDIR}")
endif()
file(REMOVE_RECURSE "${TESTS_TMPDIR}")
file(REMOVE "${RAN}")
file(STRINGS "${NAMES}" names)
list(TRANSFORM names PREPEND "${TESTS_TMPDIR}/")
file(MAKE_DIRECTORY "${TESTS_TMPDIR}" ${names})
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SYSTEM_TMPDIR}" "${SYSTEM_TMPDIR}/*" "${SYSTEM_TMPDIR}/.*")
list(SORT entries)
list(JOIN entries "\n" entries)
file(WRITE "${BEFORE}" "${entries}\n")
definitions(before)
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    set(jobs "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}")
else()
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
# What the build says comes after what to do about it, so that a failure's
# first lines say it.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --parallel ${jobs} RESULT_VARIABLE built
    OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "build: the build failed (its output below)\n--- what the build said:\n${said}")
endif()
definitions(after)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "build: the build configured the project anew, and the tests changed since "
        "ctest read them; those it would run now are the old ones:\n  run ctest again\n"
        "--- what the build said:\n${said}")
endif()
