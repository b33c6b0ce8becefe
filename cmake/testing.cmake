# The forms of the test table, included by tests/CMakeLists.txt for every
# folder of tests: transcript(), dialog(), bad_run(), good_run(),
# missing_tool() and left_out() (HACKING.md gives each on one page), and
# program_command() and program_folder(), for a row that starts a program
# its own way.
#
# A row runs one program and compares its whole standard output, as bytes,
# and its exit status; standard error must stay empty. Bytes are written as
# bash's printf %b reads them (\n, \t, \r, \\, \xHH, \0NNN), which the check
# scripts decode, and UTF-8 as it stands: rows are bracket arguments so that
# CMake leaves the escapes alone, and a ';' is \x3b. Every form refuses a
# word it does not take, and stops the configure naming the row's
# FILE:LINE: and the word. A failing test's first line names it as a
# compiler names an error, FILE:LINE: NAME:.
find_program(BASH bash REQUIRED)
# Tools that some tests need, and the reason a test that needs one gives
# when it is missing (see missing_tool()).
find_program(SCRIPT script)
find_program(STRACE strace)
find_program(GIT git)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
find_program(LINTIAN lintian)
find_program(GROFF groff)
# Whether the tests run as root, which some need and for which others
# expect other messages.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
    set(AS_ROOT ON)
else()
    set(AS_ROOT OFF)
endif()
set(NO_SCRIPT "script not found (Debian package bsdutils)")
set(NO_STRACE "strace not found (Debian package strace)")
set(NO_GIT "git not found (Debian package git)")
set(NO_DPKG "dpkg-deb, dpkg-shlibdeps, dpkg-parsechangelog or lintian not found (Debian packages dpkg-dev and lintian)")
set(NO_GROFF "groff not found (Debian package groff-base)")
get_filename_component(TEST_LIB "${CMAKE_CURRENT_LIST_DIR}/../tests/lib" ABSOLUTE)
set(TRANSCRIPT "${TEST_LIB}/transcript.sh")
set(DIALOG "${TEST_LIB}/dialog.sh")
set(SYSCALLS "${TEST_LIB}/syscalls.sh")
set(FAILS "${TEST_LIB}/fails.sh")
# CHANGED SOURCE COPY SED-EXPRESSION -- COMMAND...: runs a check on a copy
# of a file changed in one way (a bad run's known-bad input).
set(CHANGED ${BASH} "${TEST_LIB}/changed.sh")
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
# The test properties a form's PROPERTIES may set: CTest's own, as CMake
# 3.25 knows them, so that a misspelt one stops the configure too.
set(TEST_PROPERTIES ATTACHED_FILES ATTACHED_FILES_ON_FAIL COST DEPENDS DISABLED ENVIRONMENT
    ENVIRONMENT_MODIFICATION FAIL_REGULAR_EXPRESSION FIXTURES_CLEANUP FIXTURES_REQUIRED FIXTURES_SETUP
    LABELS MEASUREMENT PASS_REGULAR_EXPRESSION PROCESSORS PROCESSOR_AFFINITY REQUIRED_FILES
    RESOURCE_GROUPS RESOURCE_LOCK RUN_SERIAL SKIP_REGULAR_EXPRESSION SKIP_RETURN_CODE TIMEOUT
    TIMEOUT_AFTER_MATCH WILL_FAIL WORKING_DIRECTORY)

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

# Where the procedures of the pages that a run of the table runs are noted,
# one a line (readme.sh); the test build clears it as a run begins.
set(GRUNDER_PROCEDURES_RAN "${CMAKE_BINARY_DIR}/tests/procedures.ran")

# Where the rows marked SAMPLE leave their program's sample run, one file a
# program, for the package tests to run again on the installed program.
set(GRUNDER_SAMPLES "${CMAKE_BINARY_DIR}/tests/samples")

# The forms whose calls define a test, each with the test's name as its
# first word. An area that defines a form of its own registers it
# (register_form(NAME)), so that its rows name their place too.
set_property(GLOBAL PROPERTY GRUNDER_FORMS transcript dialog bad_run good_run add_test)
function(register_form form)
    set_property(GLOBAL APPEND PROPERTY GRUNDER_FORMS ${form})
endfunction()

# row_place(NAME VARIABLE): "FILE:LINE: NAME", the place of the call that
# defines the test NAME, for the first line of its failure: the line of the
# first call of a form in the file being read whose first word is NAME, or,
# for a name put together in a loop, a pattern of it (checks.${name}_usage,
# each ${...} standing for any text), the longest that matches.
function(row_place name variable)
    get_property(forms GLOBAL PROPERTY GRUNDER_FORMS)
    list(JOIN forms "|" forms)
    file(RELATIVE_PATH file "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_FILE}")
    # One list element a line: the file's own ';' and brackets, which would
    # split or join elements, are dropped first.
    file(READ "${CMAKE_CURRENT_LIST_FILE}" text)
    string(REGEX REPLACE "[][;]" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(found "")
    set(longest 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*(${forms})\\((NAME )?([^ )]+)")
            continue()
        endif()
        set(word "${CMAKE_MATCH_3}")
        if(word STREQUAL name)
            set(found ${number})
            break()
        endif()
        string(LENGTH "${word}" length)
        if(length GREATER longest AND word MATCHES "\\$\\{")
            string(REGEX REPLACE "([][.+*?^$()|\\\\])" "\\\\\\1" pattern "${word}")
            string(REGEX REPLACE "\\\\\\$\\{[^}]*\\}" ".+" pattern "${pattern}")
            if(name MATCHES "^${pattern}$")
                set(found ${number})
                set(longest ${length})
            endif()
        endif()
    endforeach()
    if(found)
        set(${variable} "${file}:${found}: ${name}" PARENT_SCOPE)
    else()
        set(${variable} "${file}: ${name}" PARENT_SCOPE)
    endif()
endfunction()

# refuse(NAME FORM MESSAGE): stops the configure at the row NAME's place,
# on a line of its own (an indented line, which CMake does not fold).
function(refuse name form message)
    row_place(${name} place)
    message(FATAL_ERROR "A form of the test table is written wrong:\n  ${place}: ${form}() ${message}")
endfunction()

# strict(NAME FORM PREFIX): refuses the words the form's
# cmake_parse_arguments left unparsed, and PROPERTIES that are not pairs of
# a test property and its value.
macro(strict name form prefix)
    if(${prefix}_UNPARSED_ARGUMENTS)
        list(JOIN ${prefix}_UNPARSED_ARGUMENTS " " words)
        refuse(${name} ${form} "takes no ${words}")
    endif()
    if(${prefix}_KEYWORDS_MISSING_VALUES)
        list(JOIN ${prefix}_KEYWORDS_MISSING_VALUES " " words)
        refuse(${name} ${form} "has ${words} without a value")
    endif()
    check_properties(${name} ${form} ${${prefix}_PROPERTIES})
endmacro()

# once(NAME FORM KEYWORDS ARGUMENTS): refuses a keyword of the form given
# twice among its arguments, which cmake_parse_arguments would take in
# silence, keeping the last.
function(once name form keywords)
    foreach(keyword IN LISTS keywords)
        set(arguments ${ARGN})
        list(FILTER arguments INCLUDE REGEX "^${keyword}$")
        list(LENGTH arguments count)
        if(count GREATER 1)
            refuse(${name} ${form} "takes ${keyword} twice")
        endif()
    endforeach()
endfunction()
# raw_semicolons(NAME FORM KEYWORD VALUE...): refuses bytes with a ';' typed
# raw, which CMake would split into two arguments of the driver.
function(raw_semicolons name form)
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 2 ${last} 2)
        math(EXPR next "${i} + 1")
        if("${ARGV${next}}" MATCHES ";")
            refuse(${name} ${form} "writes a semicolon raw in ${ARGV${i}}, which would split it in two: write it \\x3b")
        endif()
    endforeach()
endfunction()

# check_properties(NAME FORM PROPERTY VALUE...): each PROPERTY is one of
# CTest's, and each has its VALUE (a list stays one argument here).
function(check_properties name form)
    if(ARGC LESS 3)
        return()
    endif()
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 2 ${last} 2)
        set(property "${ARGV${i}}")
        if(NOT property IN_LIST TEST_PROPERTIES)
            refuse(${name} ${form} "sets no test property ${property}")
        endif()
        if(i EQUAL last)
            refuse(${name} ${form} "has the property ${property} without a value")
        endif()
    endforeach()
endfunction()

# status_number(NAME FORM STATUS VARIABLE): the number of STATUS, a name
# above or, for a row of a program, a number.
function(status_number name form status variable)
    if(DEFINED STATUS_${status})
        set(${variable} ${STATUS_${status}} PARENT_SCOPE)
    elseif(status MATCHES "^[0-9]+$")
        set(${variable} ${status} PARENT_SCOPE)
    else()
        refuse(${name} ${form} "knows no exit status named ${status} (the names are in cmake/testing.cmake)")
    endif()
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
        refuse(${name} "a row" "runs ${program}, which is no program of this build")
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

# transcript(NAME (PROGRAM target | COMMAND cmd...) [IN bytes] [OUT bytes]
#            [STATUS status] [STDIN data|closed|all] [SAMPLE] [PROPERTIES prop value...])
# A row: runs the program, or the command, on the input and compares its
# whole standard output and its status (passed, 0, unless given); standard
# error must stay empty. STDIN all runs it with standard input empty, closed
# and holding data, and with extra arguments, for the same result; closed
# runs it with standard input closed. SAMPLE makes the row its program's
# sample run, which the package tests run again on the program as the Debian
# package installs it.
function(transcript name)
    cmake_parse_arguments(PARSE_ARGV 1 T "SAMPLE" "PROGRAM;IN;OUT;STATUS;STDIN" "COMMAND;PROPERTIES")
    strict(${name} transcript T)
    once(${name} transcript "SAMPLE;PROGRAM;IN;OUT;STATUS;STDIN;COMMAND;PROPERTIES" ${ARGN})
    raw_semicolons(${name} transcript IN "${T_IN}" OUT "${T_OUT}")
    if(DEFINED T_PROGRAM AND DEFINED T_COMMAND OR NOT DEFINED T_PROGRAM AND NOT DEFINED T_COMMAND)
        refuse(${name} transcript "runs a PROGRAM or a COMMAND, one of the two")
    endif()
    if(T_SAMPLE AND NOT T_PROGRAM)
        refuse(${name} transcript "makes a SAMPLE of a PROGRAM alone")
    endif()
    if(T_PROGRAM)
        program_command(${name} ${T_PROGRAM} T_COMMAND)
    endif()
    if(NOT DEFINED T_STATUS)
        set(T_STATUS passed)
    endif()
    status_number(${name} transcript ${T_STATUS} T_STATUS)
    if(NOT DEFINED T_STDIN)
        set(T_STDIN data)
    elseif(NOT T_STDIN MATCHES "^(data|closed|all)$")
        refuse(${name} transcript "takes STDIN data, closed or all, not ${T_STDIN}")
    endif()
    if(DEFINED T_IN AND NOT T_STDIN STREQUAL "data")
        refuse(${name} transcript "sends no IN with STDIN ${T_STDIN}")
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

# dialog(NAME PROGRAM target [PTY] [STATUS status] [WAIT seconds]
#        STEPS (--expect=bytes | --send=bytes)...)
# Talks to the program as a person does, each answer sent once the output
# before it has arrived (see dialog.sh); PTY runs it on a pseudo-terminal.
# WAIT is how long a piece of output may take to come (10 s unless given).
function(dialog name)
    cmake_parse_arguments(PARSE_ARGV 1 D "PTY" "PROGRAM;STATUS;WAIT" "STEPS")
    strict(${name} dialog D)
    once(${name} dialog "PTY;PROGRAM;STATUS;WAIT;STEPS" ${ARGN})
    if(NOT DEFINED D_PROGRAM OR NOT DEFINED D_STEPS)
        refuse(${name} dialog "runs a PROGRAM through its STEPS")
    endif()
    foreach(step IN LISTS D_STEPS)
        if(NOT step MATCHES "^--(expect|send)=")
            refuse(${name} dialog "takes steps --expect=BYTES and --send=BYTES, not ${step}")
        endif()
    endforeach()
    program_command(${name} ${D_PROGRAM} command)
    row_place(${name} place)
    set(options "--row=${place}")
    if(D_PTY)
        list(APPEND options --pty)
    endif()
    if(DEFINED D_STATUS)
        status_number(${name} dialog ${D_STATUS} D_STATUS)
        list(APPEND options --status=${D_STATUS})
    endif()
    if(DEFINED D_WAIT)
        if(NOT D_WAIT MATCHES "^[1-9][0-9]*$")
            refuse(${name} dialog "waits a whole number of seconds, not ${D_WAIT}")
        endif()
        list(APPEND options --wait=${D_WAIT})
    endif()
    add_test(NAME ${name} COMMAND ${BASH} ${DIALOG} ${options} ${D_STEPS} -- ${command})
    set_tests_properties(${name} PROPERTIES TIMEOUT 60)
endfunction()

# bad_run(NAME STATUS status MESSAGES message... COMMAND cmd... [PROPERTIES prop value...])
# Runs a command on known-bad input: it must fail, with that status, and
# print each message, as it stands, line ends and all.
# good_run(NAME [MESSAGES message...] COMMAND cmd... [PROPERTIES prop value...])
# Runs a command that must pass, with status 0, and print each message.
# Either way the command's output is shown, after what went wrong, which
# the first lines say after the test's place, FILE:LINE: NAME:.
function(bad_run name)
    cmake_parse_arguments(PARSE_ARGV 1 B "" "STATUS" "MESSAGES;COMMAND;PROPERTIES")
    strict(${name} bad_run B)
    once(${name} bad_run "STATUS;MESSAGES;COMMAND;PROPERTIES" ${ARGN})
    if(NOT DEFINED B_STATUS OR NOT DEFINED B_MESSAGES OR NOT DEFINED B_COMMAND)
        refuse(${name} bad_run "runs a COMMAND that must fail with a STATUS and say its MESSAGES")
    endif()
    status_number(${name} bad_run ${B_STATUS} status)
    if(status EQUAL 0)
        refuse(${name} bad_run "wants a run that fails: a run that must pass is a good_run()")
    endif()
    run_test(${name} ${status} B)
endfunction()
function(good_run name)
    cmake_parse_arguments(PARSE_ARGV 1 G "" "" "MESSAGES;COMMAND;PROPERTIES")
    strict(${name} good_run G)
    once(${name} good_run "MESSAGES;COMMAND;PROPERTIES" ${ARGN})
    # Given at all: if() takes a list whose last word ends in -NOTFOUND (a
    # tool this machine lacks, whose test is then disabled) as false.
    if(NOT DEFINED G_COMMAND)
        refuse(${name} good_run "runs a COMMAND")
    endif()
    run_test(${name} 0 G)
endfunction()
# run_test(NAME STATUS PREFIX): the test of a bad_run() or a good_run(),
# from the arguments it parsed (PREFIX_MESSAGES, _COMMAND, _PROPERTIES).
macro(run_test name status prefix)
    row_place(${name} place)
    add_test(NAME ${name} COMMAND ${BASH} ${FAILS} "--row=${place}" --status=${status}
        ${${prefix}_MESSAGES} -- ${${prefix}_COMMAND})
    # A hang guard, not a speed check: time enough for a configure and a
    # build of a scratch copy on a loaded machine.
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 ${${prefix}_PROPERTIES})
endmacro()

# part(NAME) marks where a part of the folder begins, whose tests share
# what they need (a fixture, a label, a tool); part_tests(NAME VARIABLE)
# gives the tests the folder has defined since, whatever their names, so
# that a new test of the part gets the same.
function(part name)
    get_property(tests DIRECTORY PROPERTY TESTS)
    set_property(DIRECTORY PROPERTY GRUNDER_PART_${name} "${tests}")
    set_property(DIRECTORY PROPERTY GRUNDER_PART_${name}_BEGUN ON)
endfunction()
function(part_tests name variable)
    get_property(begun DIRECTORY PROPERTY GRUNDER_PART_${name}_BEGUN)
    if(NOT begun)
        message(FATAL_ERROR "part_tests(${name}): no part(${name}) before it in this folder")
    endif()
    get_property(before DIRECTORY PROPERTY GRUNDER_PART_${name})
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(before)
        list(REMOVE_ITEM tests ${before})
    endif()
    set(${variable} "${tests}" PARENT_SCOPE)
endfunction()

# missing_tool(REASON [TEST...]): the tests named, or with none every test
# this folder defines, before the call or after it, need a tool that REASON
# names and this machine lacks; they are defined all the same. Under CI a
# missing tool is an error, which stops the configure. Elsewhere those tests
# are disabled, CTest's own skip: ctest shows each as "Not Run (Disabled)"
# and, as it reads the tests, says once for each reason that the tests that
# need it are disabled; the configure says each reason once, in a status
# line ("-- Tests disabled: REASON"), as CMake's own optional finds do: a
# machine without the tool is no fault. The tests
# are disabled once the folder has defined them all (cmake_language(DEFER),
# with the names as they are now: EVAL freezes them), and a name the folder
# never defines stops the configure.
function(missing_tool reason)
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "${reason}")
    endif()
    get_property(warned GLOBAL PROPERTY GRUNDER_MISSING_TOOLS)
    if(NOT reason IN_LIST warned)
        message(STATUS "Tests disabled: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_MISSING_TOOLS "${reason}")
    endif()
    cmake_language(EVAL CODE "cmake_language(DEFER CALL disable_tests [==[${reason}]==] ${ARGN})")
endfunction()
# disable_tests(REASON [TEST...]): missing_tool()'s work at the end of the
# folder: the tests named, or all of the folder's, are disabled, and a file
# that CTest reads first with the folder's tests says why, once for each
# reason however many folders have tests it disables.
function(disable_tests reason)
    get_property(defined DIRECTORY PROPERTY TESTS)
    set(tests ${ARGN})
    if(NOT tests)
        set(tests ${defined})
    endif()
    foreach(test IN LISTS tests)
        if(NOT test IN_LIST defined)
            message(FATAL_ERROR "A form of the test table is written wrong:\n  missing_tool(\"${reason}\" ...) names ${test}, which this folder does not define")
        endif()
    endforeach()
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
    if(ARGN)
        message(FATAL_ERROR "A form of the test table is written wrong:\n  left_out() takes one reason, not ${ARGN}")
    endif()
    get_property(said GLOBAL PROPERTY GRUNDER_LEFT_OUT)
    if(NOT reason IN_LIST said)
        message(STATUS "Tests left out: ${reason}")
        set_property(GLOBAL APPEND PROPERTY GRUNDER_LEFT_OUT "${reason}")
    endif()
endfunction()

# machinery_tests(): the rest of this folder tests the test machinery
# itself. Where GRUNDER_MACHINERY_TESTS is OFF it is left out, and the
# folder ends here; otherwise every test the folder defines from here on
# carries the label machinery as well as its area's, by which CI holds each
# workflow to whether it runs the machinery (only the default workflow
# does).
macro(machinery_tests)
    if(NOT GRUNDER_MACHINERY_TESTS)
        left_out("${MACHINERY_OFF}")
        return()
    endif()
    get_property(grunder_before_machinery DIRECTORY PROPERTY TESTS)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL label_machinery ${grunder_before_machinery})")
endmacro()
function(label_machinery)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests ${ARGN})
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY LABELS machinery)
    endif()
endfunction()
