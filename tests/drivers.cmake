# The drivers are tested too: for each check a driver makes, a tiny program
# that breaks only that check must make the driver fail with that check's
# message. A driver that stopped checking would let broken programs pass.

# --- transcript.sh -----------------------------------------------------------
driver_fails(transcript_compares_the_whole_output "standard output differs"
    ${BASH} ${TRANSCRIPT} [=[--out=ab\n]=] -- printf ab)
driver_fails(transcript_checks_the_exit_status "exit status 0, expected 1"
    ${BASH} ${TRANSCRIPT} --status=1 -- true)
driver_fails(transcript_checks_standard_error "unexpected standard error"
    ${BASH} ${TRANSCRIPT} -- ${BASH} -c "echo oops >&2")
driver_fails(transcript_runs_with_input_closed "standard input closed: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=all -- ${BASH} -c "[ -e /dev/stdin ] || echo closed")
driver_fails(transcript_runs_with_input_waiting "standard input holding data: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=all -- ${BASH} -c "read -r line && echo read")
driver_fails(transcript_runs_with_extra_arguments "extra arguments: standard output differs"
    ${BASH} ${TRANSCRIPT} --stdin=all -- ${BASH} -c [=[[ $# = 0 ] || echo arguments]=] program)

# --- dialog.sh ---------------------------------------------------------------
# Two prompts, each answered once it has arrived; the program under test
# breaks the conversation after its prompts in one way each.
set(ASK [=[printf 'A? ' && read -r a && printf 'B? ' && read -r b]=])
set(TWO_PROMPTS ${BASH} ${DIALOG} --wait=1 "--expect=A? " [=[--send=1\n]=] "--expect=B? " [=[--send=2\n]=] --)
driver_fails(dialog_waits_for_each_prompt_before_answering "waited 1s for"
    ${TWO_PROMPTS} ${BASH} -c [=[read -r a && printf 'A? ' && read -r b && printf 'B? ']=])
driver_fails(dialog_compares_each_prompt "expected:"
    ${TWO_PROMPTS} ${BASH} -c [=[printf 'A: ' && read -r a && printf 'B? ' && read -r b]=])
driver_fails(dialog_allows_no_output_after_the_last_step "unexpected output after the last step"
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && printf more")
driver_fails(dialog_waits_for_the_end "the program did not end after the last step"
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && exec sleep 60")
driver_fails(dialog_checks_the_exit_status "exit status 3, expected 0"
    ${TWO_PROMPTS} ${BASH} -c "${ASK} && exit 3")

# --- imports.sh --------------------------------------------------------------
# One program linked the loose way the build avoids: without PIE, BIND_NOW
# and RELRO, and with libm.
add_executable(loosely_linked loosely_linked.cpp)
set_target_properties(loosely_linked PROPERTIES POSITION_INDEPENDENT_CODE OFF
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_options(loosely_linked PRIVATE -no-pie -Wl,-z,norelro,-z,lazy -Wl,--no-as-needed -lm)
set(ELF_IMPORTS ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6 --)
set(LOOSE ${ELF_IMPORTS} $<TARGET_FILE:loosely_linked>)
driver_fails(imports_rejects_a_library_not_listed "needs libm.so.6" ${LOOSE})
driver_fails(imports_checks_pie "not a position-independent executable" ${LOOSE})
driver_fails(imports_checks_bind_now "not bound at start-up" ${LOOSE})
driver_fails(imports_checks_relro "no read-only relocations" ${LOOSE})
driver_fails(imports_finds_no_library_in_a_non_program "no libraries found at all"
    ${ELF_IMPORTS} ${CMAKE_CURRENT_SOURCE_DIR}/fails.sh)

# --- syscalls.sh -------------------------------------------------------------
# dd with one-byte blocks copies its input a byte at a time.
if(STRACE)
    set(COPIES ${BASH} ${SYSCALLS} ${STRACE} --count=1000 [=[--in=ab\n]=])
    set(BYTEWISE ${COPIES} [=[--out=ab\n]=] -- dd bs=1 status=none)
    driver_fails(syscalls_counts_writes "too many write calls" ${BYTEWISE})
    driver_fails(syscalls_counts_reads "too many read calls" ${BYTEWISE})
    driver_fails(syscalls_compares_the_output "standard output differs" ${COPIES} [=[--out=ab]=] -- cat)
    driver_fails(syscalls_checks_the_exit_status "exit status: expected [0], got [1]"
        ${COPIES} [=[--out=ab\n]=] -- ${BASH} -c "cat && exit 1")
endif()
