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
set(NO_SCRIPT "script not found (Debian package bsdutils)")
set(NO_STRACE "strace not found (Debian package strace)")
get_filename_component(TEST_LIB "${CMAKE_CURRENT_LIST_DIR}/../tests/lib" ABSOLUTE)
set(TRANSCRIPT "${TEST_LIB}/transcript.sh")
set(DIALOG "${TEST_LIB}/dialog.sh")
set(SYSCALLS "${TEST_LIB}/syscalls.sh")
set(FAILS "${TEST_LIB}/fails.sh")
set(KEEPS "${TEST_LIB}/keeps.sh")
set(PACKAGE "${TEST_LIB}/package.sh")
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
#            [STATUS n] [STDIN data|closed|all] [SAMPLE] [PROPERTIES prop value...])
# STATUS defaults to 0. STDIN all runs the program with standard input empty,
# closed and holding data, and with extra arguments, for the same result.
# SAMPLE makes the row its program's sample run, which the package tests run
# again on the program as the Debian package installs it.
function(transcript name)
    cmake_parse_arguments(PARSE_ARGV 1 T "SAMPLE" "PROGRAM;IN;OUT;STATUS;STDIN" "COMMAND;PROPERTIES")
    if(T_PROGRAM)
        program_command(${name} ${T_PROGRAM} T_COMMAND)
    endif()
    if(NOT DEFINED T_STATUS)
        set(T_STATUS 0)
    endif()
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

# dialog(NAME PROGRAM target [PTY] [STATUS n] [WAIT s] STEPS (--expect=BYTES | --send=BYTES)...):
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
        list(APPEND options --status=${D_STATUS})
    endif()
    if(DEFINED D_WAIT)
        list(APPEND options --wait=${D_WAIT})
    endif()
    add_test(NAME ${name} COMMAND ${BASH} ${DIALOG} ${options} ${D_STEPS} -- ${command})
    set_tests_properties(${name} PROPERTIES TIMEOUT 60)
endfunction()

# bad_run(NAME STATUS MESSAGES COMMAND...): the test NAME runs a check on
# known-bad input and passes when the check ends with STATUS (1 for a
# failed check, 2 for a misuse) and prints MESSAGES, a list of lines each of
# which must stand in what it prints. A bad run's shell commands use &&
# rather than ';', which would split a CMake list.
function(bad_run name status messages)
    add_test(NAME ${name} COMMAND ${BASH} ${FAILS} --status=${status} ${messages} -- ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 60)
endfunction()

# skipped_tests(REASON NAME...): tests that this build leaves out on purpose
# (an option turned them off), reported as skipped with the reason. The
# configure warns once for each reason, however many folders it skips.
function(skipped_tests reason)
    get_property(warned GLOBAL PROPERTY GRUNDER_SKIP_REASONS)
    if(NOT reason IN_LIST warned)
        message(STATUS "Tests skipped: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_SKIP_REASONS "${reason}")
    endif()
    foreach(test IN LISTS ARGN)
        add_test(NAME ${test} COMMAND ${BASH} -c "echo 'skipped: ${reason}'; exit 77")
        set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
    endforeach()
endfunction()

# missing_tool(REASON NAME...): tests that cannot run on this machine, for
# the tool that REASON names. Under CI a missing tool is an error, which
# stops the configure; elsewhere the tests are reported as skipped, and the
# configure warns of the reason once.
function(missing_tool reason)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "${reason}")
    endif()
    get_property(warned GLOBAL PROPERTY GRUNDER_SKIP_REASONS)
    if(NOT reason IN_LIST warned)
        message(WARNING "Tests skipped: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_SKIP_REASONS "${reason}")
    endif()
    skipped_tests("${reason}" ${ARGN})
endfunction()
