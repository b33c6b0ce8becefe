# The readme area's own form, in a file of its own, so that the place of a
# row is the line that calls it (row_place() reads the file being read).
# procedure(NAME CASE PROCESSORS N [FIRST] [MESSAGES message...]
# [PROPERTIES prop value...]): the test NAME (readme.…) runs the case CASE
# of procedures.sh under judge.sh, and must say each message; FIRST runs it
# in the clone the first steps share. N is what it keeps busy: its builds
# get that many jobs.
register_form(procedure)
function(procedure name case)
    cmake_parse_arguments(PARSE_ARGV 2 P "FIRST" "PROCESSORS" "MESSAGES;PROPERTIES")
    row_place(${name} place)
    if(P_UNPARSED_ARGUMENTS OR NOT P_PROCESSORS)
        message(FATAL_ERROR "${place}: a procedure is procedure(NAME CASE PROCESSORS n [FIRST] [MESSAGES message...] [PROPERTIES prop value...]), not with ${P_UNPARSED_ARGUMENTS}")
    endif()
    set(messages "")
    if(P_MESSAGES)
        set(messages MESSAGES ${P_MESSAGES})
    endif()
    set(work ${WORK}/${case})
    if(P_FIRST)
        set(work ${WORK}/first)
    endif()
    good_run(${name} ${messages} COMMAND ${BASH} ${TEST_LIB}/judge.sh -- ${PROCEDURES} ${case} ${PROJECT_SOURCE_DIR} ${work}
        PROPERTIES TIMEOUT 900 LABELS clones PROCESSORS ${P_PROCESSORS} ${P_PROPERTIES})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "CMAKE_BUILD_PARALLEL_LEVEL=${P_PROCESSORS};GRUNDER_PROCEDURES_RAN=${GRUNDER_PROCEDURES_RAN}")
endfunction()
