# Helpers of the test table, and the one row format they share.

# Every row runs one program and compares its whole standard output, as bytes,
# and its exit status; standard error must stay empty. Bytes are written with
# backslash escapes (\n, \xHH), which the drivers decode: rows are bracket
# arguments so that CMake leaves the escapes alone, and a ';' is \x3b.
find_program(BASH bash REQUIRED)
# Tools that some rows need; without one those rows are skipped, with the reason.
find_program(SCRIPT script)
find_program(STRACE strace)
set(NO_SCRIPT "script not found (Debian package bsdutils)")
set(NO_STRACE "strace not found (Debian package strace)")
set(TRANSCRIPT "${CMAKE_CURRENT_LIST_DIR}/transcript.sh")
set(DIALOG "${CMAKE_CURRENT_LIST_DIR}/dialog.sh")
set(IMPORTS "${CMAKE_CURRENT_LIST_DIR}/imports.sh")
set(SYSCALLS "${CMAKE_CURRENT_LIST_DIR}/syscalls.sh")
set(MACHINE "${CMAKE_CURRENT_LIST_DIR}/machine.sh")
set(OBJECT_MODULE "${CMAKE_CURRENT_LIST_DIR}/object_module.sh")
set(PACKAGE "${CMAKE_CURRENT_LIST_DIR}/package.sh")
set(FAILS "${CMAKE_CURRENT_LIST_DIR}/fails.sh")

# test_areas(AREA...): includes AREA.cmake of this folder for each AREA, in
# the order given (an area may use what an earlier one set), and labels the
# tests that each defines with its AREA. A *.cmake file here that is not
# listed, but for this one, stops the configure: an area left out of the
# list would drop its tests without a word.
macro(test_areas)
    file(GLOB _unlisted RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
    list(REMOVE_ITEM _unlisted helpers.cmake)
    foreach(_area IN ITEMS ${ARGN})
        list(REMOVE_ITEM _unlisted ${_area}.cmake)
    endforeach()
    if(_unlisted)
        file(RELATIVE_PATH _list "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_FILE}")
        list(JOIN _unlisted " " _unlisted)
        message(FATAL_ERROR "areas not in test_areas() of ${_list}: ${_unlisted}")
    endif()
    set(_labelled "")
    foreach(_area IN ITEMS ${ARGN})
        include(${CMAKE_CURRENT_SOURCE_DIR}/${_area}.cmake)
        get_property(_tests DIRECTORY PROPERTY TESTS)
        if(_labelled)
            list(REMOVE_ITEM _tests ${_labelled})
        endif()
        if(_tests)
            set_tests_properties(${_tests} PROPERTIES LABELS ${_area})
            list(APPEND _labelled ${_tests})
        endif()
    endforeach()
endmacro()

# transcript(NAME PROGRAM target | COMMAND cmd...  [IN bytes] [OUT bytes]
#            [STATUS n] [STDIN data|closed|all] [SAMPLE] [PROPERTIES prop value...])
# STATUS defaults to 0. STDIN all runs the program with standard input empty,
# closed and holding data, and with extra arguments, for the same result.
# SAMPLE makes the row its program's sample run, which the package tests run
# again on the program as the Debian package installs it.
function(transcript name)
    cmake_parse_arguments(PARSE_ARGV 1 T "SAMPLE" "PROGRAM;IN;OUT;STATUS;STDIN" "COMMAND;PROPERTIES")
    # A cross build's programs are started through its emulator.
    if(T_PROGRAM)
        set(T_COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:${T_PROGRAM}>")
    endif()
    if(NOT DEFINED T_STATUS)
        set(T_STATUS 0)
    endif()
    if(NOT DEFINED T_STDIN)
        set(T_STDIN data)
    endif()
    if(T_SAMPLE)
        set_property(GLOBAL PROPERTY GRUNDER_SAMPLE_IN_${T_PROGRAM} "${T_IN}")
        set_property(GLOBAL PROPERTY GRUNDER_SAMPLE_OUT_${T_PROGRAM} "${T_OUT}")
        set_property(GLOBAL PROPERTY GRUNDER_SAMPLE_STATUS_${T_PROGRAM} "${T_STATUS}")
    endif()
    add_test(NAME ${name}
        COMMAND ${BASH} ${TRANSCRIPT} "--in=${T_IN}" "--out=${T_OUT}"
                --status=${T_STATUS} --stdin=${T_STDIN} -- ${T_COMMAND})
    # A hang guard, not a speed check.
    set_tests_properties(${name} PROPERTIES TIMEOUT 60 ${T_PROPERTIES})
endfunction()

# transcript_table(PROGRAM [SAMPLE case] "case|input|output[|status]"...): one
# transcript per row, named PROGRAM.case; SAMPLE makes that row the sample run.
function(transcript_table program)
    cmake_parse_arguments(PARSE_ARGV 1 T "" "SAMPLE" "")
    foreach(row IN LISTS T_UNPARSED_ARGUMENTS)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 case)
        list(GET row 1 in)
        list(GET row 2 out)
        list(LENGTH row fields)
        set(status 0)
        if(fields GREATER 3)
            list(GET row 3 status)
        endif()
        set(sample "")
        if(case STREQUAL T_SAMPLE)
            set(sample SAMPLE)
        endif()
        transcript(${program}.${case} PROGRAM ${program} IN "${in}" OUT "${out}" STATUS ${status} ${sample})
    endforeach()
endfunction()

# driver_fails(NAME MESSAGE DRIVER-COMMAND...): the test drivers.NAME runs a
# driver on a known-bad program and passes when the driver fails a check
# (status 1) and prints MESSAGE, or each message of a list of them.
# driver_misused is the same for a misuse of the driver, which ends with
# status 2. A bad run's shell commands use && rather than ';', which would
# split a CMake list.
function(driver_ends name status message)
    bad_run(drivers.${name} ${status} "${message}" ${ARGN})
endfunction()
# bad_run(TEST STATUS MESSAGE COMMAND...): the same, for a test of any name.
function(bad_run test status message)
    add_test(NAME ${test} COMMAND ${BASH} ${FAILS} --status=${status} ${message} -- ${ARGN})
    set_tests_properties(${test} PROPERTIES TIMEOUT 60)
endfunction()
function(driver_fails name message)
    driver_ends(${name} 1 "${message}" ${ARGN})
endfunction()
function(driver_misused name message)
    driver_ends(${name} 2 "${message}" ${ARGN})
endfunction()

# skipped_tests(REASON NAME...): tests that cannot run on this machine are
# reported as skipped, with the reason; under CI a missing tool is an error.
# The configure warns once for each reason, however many areas it skips.
function(skipped_tests reason)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "${reason}")
    endif()
    get_property(warned GLOBAL PROPERTY GRUNDER_SKIP_REASONS)
    if(NOT reason IN_LIST warned)
        message(WARNING "Tests skipped: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_SKIP_REASONS "${reason}")
    endif()
    foreach(test IN LISTS ARGN)
        add_test(NAME ${test} COMMAND ${BASH} -c "echo 'skipped: ${reason}'; exit 77")
        set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
    endforeach()
endfunction()
