# Helpers of the test table, included by tests/CMakeLists.txt for every
# folder of tests.
#
# A row runs one program and compares its whole standard output, as bytes,
# and its exit status; standard error must stay empty. Bytes are written with
# backslash escapes (\n, \xHH), which the check scripts decode: rows are
# bracket arguments so that CMake leaves the escapes alone, and a ';' is \x3b.
# A failing row's first line names it as a compiler names an error,
# FILE:LINE: NAME:, with the input it sent.
find_program(BASH bash REQUIRED)
# Tools that some rows need; without one those rows are skipped, with the
# reason (under CI a missing tool is an error).
find_program(SCRIPT script)
find_program(STRACE strace)
find_program(GIT git)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
find_program(LINTIAN lintian)
set(NO_SCRIPT "script not found (Debian package bsdutils)")
set(NO_STRACE "strace not found (Debian package strace)")
set(NO_GIT "git not found (Debian package git)")
set(NO_DPKG "dpkg-deb, dpkg-shlibdeps, dpkg-parsechangelog or lintian not found (Debian packages dpkg-dev and lintian)")
set(PACKAGE_TOOLS DPKG_DEB DPKG_SHLIBDEPS DPKG_PARSECHANGELOG LINTIAN)
get_filename_component(TEST_LIB "${CMAKE_CURRENT_LIST_DIR}/../tests/lib" ABSOLUTE)
set(TRANSCRIPT "${TEST_LIB}/transcript.sh")
set(DIALOG "${TEST_LIB}/dialog.sh")
set(SYSCALLS "${TEST_LIB}/syscalls.sh")
set(FAILS "${TEST_LIB}/fails.sh")
set(PACKAGE "${TEST_LIB}/package.sh")
# Exit statuses, by name. A row of a program gives that program's own
# status as a number, which its documentation explains; every other status a
# test expects is one of these:
#   passed        0
#   failed        1  a check found a fault; cmake stopped a configure
#   misuse        2  a script was called wrongly (it prints its usage)
#   build_failed  2  cmake --build, when a step of the build failed
#   unclean       3  judge.sh: the command left a fault behind it
#   tests_failed  8  ctest, when a test failed
#   hung_up     129  ended by SIGHUP, as when its terminal closes
#   interrupted 130  ended by SIGINT, as by Ctrl-C
#   terminated  143  ended by SIGTERM
set(STATUS_passed 0)
set(STATUS_failed 1)
set(STATUS_misuse 2)
set(STATUS_build_failed 2)
set(STATUS_unclean 3)
set(STATUS_tests_failed 8)
set(STATUS_hung_up 129)
set(STATUS_interrupted 130)
set(STATUS_terminated 143)
# status_number(NAME STATUS VARIABLE): the number of STATUS, a name above or,
# for a row of a program, a number; the test NAME is named if it is neither.
function(status_number name status variable)
    if(DEFINED STATUS_${status})
        set(${variable} ${STATUS_${status}} PARENT_SCOPE)
    elseif(status MATCHES "^[0-9]+$")
        set(${variable} ${status} PARENT_SCOPE)
    else()
        message(FATAL_ERROR "${name}: no exit status is named ${status} (see cmake/testing.cmake)")
    endif()
endfunction()

# What the hardening check asks of this build's programs (hardening.sh): no
# function called unchecked that the C library they link has a checked form
# of, where the build fortifies them: an optimised build with g++, not
# sanitized (with clang++, glibc checks no printf in C++, as it needs a
# builtin of g++ for that).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.so.6
    OUTPUT_VARIABLE GRUNDER_LIBC OUTPUT_STRIP_TRAILING_WHITESPACE)
set(FORTIFIED "")
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND NOT SANITIZERS)
    set(FORTIFIED --fortified=${GRUNDER_LIBC})
endif()

# Every test runs with a TMPDIR of its own, in a folder of the table's own
# in the system's temporary folder, one for each build folder: see
# tests/CMakeLists.txt. The test build lists what the system's temporary
# folder holds as the tests begin, in GRUNDER_TMP_BEFORE, for the leftover
# row.
string(SHA1 tag "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${tag}" 0 12 tag)
set(GRUNDER_TEST_TMPDIR_NAME "grunder-tests.${tag}")
set(GRUNDER_TMP_BEFORE "${CMAKE_BINARY_DIR}/tests/temporary-before.txt")

# Where the rows marked SAMPLE leave their program's sample run, one file a
# program, for the package tests to run again on the installed program.
set(GRUNDER_SAMPLES "${CMAKE_BINARY_DIR}/tests/samples")

# row_place(NAME VARIABLE): "FILE:LINE: NAME", the place of the call that
# defines the test NAME, for the first line of its failure. The line is that
# of "(NAME" in the file being read; a name that is put together in a loop
# gives the file alone.
function(row_place name variable)
    file(RELATIVE_PATH file "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_FILE}")
    file(READ "${CMAKE_CURRENT_LIST_FILE}" text)
    string(FIND "${text}" "(${name} " at)
    if(at LESS 0)
        string(FIND "${text}" "(${name}\n" at)
    endif()
    if(at LESS 0)
        set(${variable} "${file}: ${name}" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends line)
    math(EXPR line "${line} + 1")
    set(${variable} "${file}:${line}: ${name}" PARENT_SCOPE)
endfunction()

# program_folder(PROGRAM VARIABLE): the folder of PROGRAM's source
# (calculator, tally, exercises), after which the folder of its rows in
# tests/ is named.
function(program_folder program variable)
    get_target_property(source ${program} SOURCES)
    string(REGEX REPLACE "/.*" "" folder "${source}")
    set(${variable} "${folder}" PARENT_SCOPE)
endfunction()

# program_command(NAME PROGRAM VARIABLE): the command that starts PROGRAM, a
# program target of this build (a cross build's through its emulator). The
# rows of a program stand in the folder named after its source folder, so
# that its area's label selects them: elsewhere the configure stops.
function(program_command name program variable)
    if(NOT TARGET ${program})
        message(FATAL_ERROR "${name}: ${program} is no program of this build")
    endif()
    program_folder(${program} folder)
    get_filename_component(area "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(NOT area STREQUAL folder)
        row_place(${name} place)
        message(FATAL_ERROR "A row stands in another program's folder:\n"
            "  ${place}: runs ${program}, whose source is in ${folder}/: "
            "its rows stand in tests/${folder}/CMakeLists.txt")
    endif()
    set(${variable} ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:${program}>" PARENT_SCOPE)
endfunction()

# transcript(NAME PROGRAM target | COMMAND cmd...  [IN bytes] [OUT bytes]
#            [STATUS status] [STDIN data|closed|all] [SAMPLE] [PROPERTIES prop value...])
# STATUS defaults to passed (0). STDIN all runs the program with standard input empty,
# closed and holding data, and with extra arguments, for the same result.
# SAMPLE makes the row its program's sample run, which the package tests run
# again on the program as the Debian package installs it.
function(transcript name)
    cmake_parse_arguments(PARSE_ARGV 1 T "SAMPLE" "PROGRAM;IN;OUT;STATUS;STDIN" "COMMAND;PROPERTIES")
    if(T_PROGRAM)
        program_command(${name} ${T_PROGRAM} T_COMMAND)
    endif()
    if(NOT DEFINED T_STATUS)
        set(T_STATUS passed)
    endif()
    status_number(${name} ${T_STATUS} T_STATUS)
    if(NOT DEFINED T_STDIN)
        set(T_STDIN data)
    endif()
    row_place(${name} place)
    set(options "--in=${T_IN}" "--out=${T_OUT}" "--status=${T_STATUS}" "--stdin=${T_STDIN}")
    if(T_SAMPLE)
        # One option a line; a line end typed into a row is \n to the script.
        string(REPLACE "\n" [=[\n]=] sample "${options}")
        string(REPLACE ";" "\n" sample "${sample}")
        file(WRITE "${GRUNDER_SAMPLES}/${T_PROGRAM}" "--row=${place}\n${sample}\n")
    endif()
    add_test(NAME ${name} COMMAND ${BASH} ${TRANSCRIPT} "--row=${place}" ${options} -- ${T_COMMAND})
    # A hang guard, not a speed check.
    set_tests_properties(${name} PROPERTIES TIMEOUT 60 ${T_PROPERTIES})
endfunction()

# dialog(NAME PROGRAM target [PTY] [STATUS status] [WAIT s] STEPS (--expect=BYTES | --send=BYTES)...):
# talks to the program as a person does, each answer sent once the output
# before it has arrived (see dialog.sh); PTY runs it on a pseudo-terminal.
function(dialog name)
    cmake_parse_arguments(PARSE_ARGV 1 D "PTY" "PROGRAM;STATUS;WAIT" "STEPS")
    program_command(${name} ${D_PROGRAM} command)
    row_place(${name} place)
    set(options "--row=${place}")
    if(D_PTY)
        list(APPEND options --pty)
    endif()
    if(DEFINED D_STATUS)
        status_number(${name} ${D_STATUS} D_STATUS)
        list(APPEND options --status=${D_STATUS})
    endif()
    if(DEFINED D_WAIT)
        list(APPEND options --wait=${D_WAIT})
    endif()
    add_test(NAME ${name} COMMAND ${BASH} ${DIALOG} ${options} ${D_STEPS} -- ${command})
    set_tests_properties(${name} PROPERTIES TIMEOUT 60)
endfunction()

# bad_run(NAME STATUS status MESSAGES message... COMMAND cmd... [PROPERTIES prop value...]):
# the test NAME runs a command on known-bad input and passes when it ends
# with that status and prints each message, as it stands, line ends and
# all. Like a row's, its failure starts FILE:LINE: NAME:.
function(bad_run name)
    cmake_parse_arguments(PARSE_ARGV 1 B "" "STATUS" "MESSAGES;COMMAND;PROPERTIES")
    if(NOT DEFINED B_STATUS OR NOT B_MESSAGES OR NOT B_COMMAND OR B_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${name}: a bad run is bad_run(NAME STATUS status MESSAGES message... COMMAND cmd...)")
    endif()
    status_number(${name} ${B_STATUS} status)
    row_place(${name} place)
    add_test(NAME ${name} COMMAND ${BASH} ${FAILS} "--row=${place}" --status=${status} ${B_MESSAGES} -- ${B_COMMAND})
    set_tests_properties(${name} PROPERTIES TIMEOUT 60 ${B_PROPERTIES})
endfunction()

# missing_tool(REASON [TEST...]): the tests named, or with none every test
# this folder defines, before the call or after it, need a tool that REASON
# names and this machine lacks; they are defined all the same. Under CI a
# missing tool is an error, which stops the configure. Elsewhere those tests
# are disabled, CTest's own skip: ctest shows each as "Not Run (Disabled)"
# and, as it reads the tests, says once for each reason that the tests that
# need it are disabled; the configure warns of each reason once. The tests
# are disabled once the folder has defined them all (cmake_language(DEFER),
# with the names as they are now: EVAL freezes them).
function(missing_tool reason)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "${reason}")
    endif()
    get_property(warned GLOBAL PROPERTY GRUNDER_MISSING_TOOLS)
    if(NOT reason IN_LIST warned)
        message(WARNING "Tests disabled: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_MISSING_TOOLS "${reason}")
    endif()
    cmake_language(EVAL CODE "cmake_language(DEFER CALL disable_tests [==[${reason}]==] ${ARGN})")
endfunction()
# disable_tests(REASON [TEST...]): missing_tool()'s work at the end of the
# folder: the tests named, or all of the folder's, are disabled, and a file
# that CTest reads first with the folder's tests says why, once for each
# reason however many folders have tests it disables.
function(disable_tests reason)
    set(tests ${ARGN})
    if(NOT tests)
        get_property(tests DIRECTORY PROPERTY TESTS)
    endif()
    if(NOT tests)
        return()
    endif()
    set_tests_properties(${tests} PROPERTIES DISABLED ON)
    set(said "${CMAKE_CURRENT_BINARY_DIR}/disabled.cmake")
    get_property(started DIRECTORY PROPERTY GRUNDER_DISABLED_SAID)
    if(NOT started)
        file(WRITE "${said}" "cmake_policy(VERSION 3.25)\n")
        set_property(DIRECTORY PROPERTY GRUNDER_DISABLED_SAID ON)
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${said}")
    endif()
    file(APPEND "${said}" "if(NOT [==[${reason}]==] IN_LIST grunder_said)
    message([==[ctest: the tests that need it are disabled (Not Run): ${reason}]==])
    list(APPEND grunder_said [==[${reason}]==])
endif()\n")
endfunction()

# left_out(REASON): the folder leaves its tests, or some of them, out of
# this build on purpose (an option turned off what they test), and does not
# define them; the configure says so, once for each reason.
function(left_out reason)
    get_property(said GLOBAL PROPERTY GRUNDER_LEFT_OUT)
    if(NOT reason IN_LIST said)
        message(STATUS "Tests left out: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_LEFT_OUT "${reason}")
    endif()
endfunction()
