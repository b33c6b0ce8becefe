# arith_menu: its texts, then the transcripts grouped by what they show.
set(MENU [=[Vilken operation vill du utf\xc3\xb6ra (+,-)? :]=])
set(ADD_CHOSEN [=[Du har valt att addera.\n]=])
set(SUB_CHOSEN [=[Du har valt att subtrahera.\n]=])
set(INVALID [=[Mata in ett giltigt v\xc3\xa4rde.\n]=])
set(FIRST [=[Skriv in f\xc3\xb6rsta talet och tryck ENTER: ]=])
set(SECOND [=[Och andra talet: ]=])
set(SUM [=[Addition av dessa tal ger: ]=])
set(DIFF [=[Subrahering av dessa tal ger: ]=])
set(ADD_PROMPTS "${MENU}${ADD_CHOSEN}${FIRST}${SECOND}")
set(SUB_PROMPTS "${MENU}${SUB_CHOSEN}${FIRST}${SECOND}")

# The menu, the two operations and the end on "0".
transcript(arith_menu.zero_ends_at_once PROGRAM arith_menu
    IN [=[0\n]=] OUT "${MENU}")
transcript(arith_menu.adds PROGRAM arith_menu
    IN [=[+\n2\n3\n0\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.subtracts_second_from_first PROGRAM arith_menu
    IN [=[-\n2\n5\n0\n]=] OUT "${SUB_PROMPTS}${DIFF}-3${MENU}")
transcript(arith_menu.negative_operands PROGRAM arith_menu
    IN [=[- -2 -5\n0\n]=] OUT "${SUB_PROMPTS}${DIFF}3${MENU}")
transcript(arith_menu.zero_as_a_number_is_zero PROGRAM arith_menu
    IN [=[+\n0\n0\n0\n]=] OUT "${ADD_PROMPTS}${SUM}0${MENU}")
transcript(arith_menu.results_carry_on_to_next_prompt PROGRAM arith_menu
    IN [=[+\n2\n3\n-\n10\n4\n0\n]=]
    OUT "${ADD_PROMPTS}${SUM}5${SUB_PROMPTS}${DIFF}6${MENU}")

# White space and line ends are never choices: several entries stand on one
# line, blank lines are skipped at the menu and at a number prompt alike, and
# CR LF line ends work as LF does.
transcript(arith_menu.whole_calculation_on_one_line PROGRAM arith_menu SAMPLE
    IN [=[+ 2 3\n0\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.blank_lines_at_the_menu PROGRAM arith_menu
    IN [=[\n  \t\n\n \x0b\x0c\r\n0\n]=] OUT "${MENU}")
transcript(arith_menu.blank_lines_at_number_prompts PROGRAM arith_menu
    IN [=[+\n\n  \n2\n \t\n\n3\n0\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.crlf_line_ends PROGRAM arith_menu
    IN [=[+\r\n2\r\n3\r\n0\r\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.every_white_space_byte_before_numbers PROGRAM arith_menu
    IN [=[+ \t\x0b\x0c\r\n2 \t\x0b\x0c\r\n3\n0\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
# The control bytes just outside that set, backspace and shift out, are no
# white space: the entry fails on them, and the menu answers them and the
# digit after them as choices.
transcript(arith_menu.backspace_and_shift_out_end_an_entry PROGRAM arith_menu
    IN [=[+ 1 \x082\n- 1 \x0e2\n0\n]=]
    OUT "${ADD_PROMPTS}${SUM}1${MENU}${INVALID}${MENU}${INVALID}${SUB_PROMPTS}${DIFF}1${MENU}${INVALID}${MENU}${INVALID}${MENU}")

# Sum and difference wrap around at both ends of the int range.
transcript(arith_menu.sum_wraps_past_max PROGRAM arith_menu
    IN [=[+\n2147483647\n1\n0\n]=] OUT "${ADD_PROMPTS}${SUM}-2147483648${MENU}")
transcript(arith_menu.difference_wraps_past_min PROGRAM arith_menu
    IN [=[-\n-2147483648\n1\n0\n]=] OUT "${SUB_PROMPTS}${DIFF}2147483647${MENU}")
transcript(arith_menu.extremes_subtracted PROGRAM arith_menu
    IN [=[- 2147483647 -2147483648\n0\n]=] OUT "${SUB_PROMPTS}${DIFF}-1${MENU}")

# Numbers beyond the int range saturate, and all their digits are consumed.
transcript(arith_menu.too_large_operands_saturate PROGRAM arith_menu
    IN [=[+ 99999999999999999999 0\n- -2147483649 0\n0\n]=]
    OUT "${ADD_PROMPTS}${SUM}2147483647${SUB_PROMPTS}${DIFF}-2147483648${MENU}")

# A failed entry keeps the operand's old value and leaves the offending
# character to the menu, which answers it as a choice.
transcript(arith_menu.letter_for_operands_uses_start_values PROGRAM arith_menu
    IN [=[+\nx\n0\n]=] OUT "${ADD_PROMPTS}${SUM}0${MENU}${INVALID}${MENU}")
transcript(arith_menu.failed_entries_keep_old_operands PROGRAM arith_menu
    IN [=[+ 2 3\n- x\n0\n]=]
    OUT "${ADD_PROMPTS}${SUM}5${SUB_PROMPTS}${DIFF}-1${MENU}${INVALID}${MENU}")
transcript(arith_menu.second_entry_fails_alone PROGRAM arith_menu
    IN [=[+ 7 y\n0\n]=] OUT "${ADD_PROMPTS}${SUM}7${MENU}${INVALID}${MENU}")
transcript(arith_menu.lone_sign_is_consumed PROGRAM arith_menu
    IN [=[+\n-\n4\n0\n]=] OUT "${ADD_PROMPTS}${SUM}4${MENU}")
# A sign must touch its digits: "- 5" is a lone sign, then the number 5.
transcript(arith_menu.blank_after_a_sign_ends_the_entry PROGRAM arith_menu
    IN [=[+ - 5 7\n0\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}${INVALID}${MENU}")
transcript(arith_menu.plus_sign_is_part_of_a_number PROGRAM arith_menu
    IN [=[+ +2 3\n0\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.number_stops_at_first_non_digit PROGRAM arith_menu
    IN [=[+ 12ab 3\n0\n]=]
    OUT "${ADD_PROMPTS}${SUM}12${MENU}${INVALID}${MENU}${INVALID}${MENU}${INVALID}${MENU}")
# The byte 0xff is an ordinary byte that cannot begin a number, not the end
# of input.
transcript(arith_menu.byte_255_is_no_number_and_no_end PROGRAM arith_menu
    IN [=[+\xff\n0\n]=] OUT "${ADD_PROMPTS}${SUM}0${MENU}${INVALID}${MENU}")

# Every other byte is a choice of its own and gets its own answer.
transcript(arith_menu.each_letter_answered PROGRAM arith_menu
    IN [=[abc\n0\n]=] OUT "${MENU}${INVALID}${MENU}${INVALID}${MENU}${INVALID}${MENU}")
transcript(arith_menu.each_byte_of_a_two_byte_letter PROGRAM arith_menu
    IN [=[\xc3\xb6\n0\n]=] OUT "${MENU}${INVALID}${MENU}${INVALID}${MENU}")
transcript(arith_menu.other_digits_and_binary_bytes PROGRAM arith_menu
    IN [=[1\x00\xff*\n0\n]=]
    OUT "${MENU}${INVALID}${MENU}${INVALID}${MENU}${INVALID}${MENU}${INVALID}${MENU}")
transcript(arith_menu.input_after_zero_is_left PROGRAM arith_menu
    IN [=[0 + 1 2\n]=] OUT "${MENU}")

# End of input stops the program where it is: at the menu that is a normal
# end; inside a calculation the calculation is dropped and the status is 1.
transcript(arith_menu.no_input PROGRAM arith_menu
    IN "" OUT "${MENU}")
transcript(arith_menu.input_ends_at_the_menu PROGRAM arith_menu
    IN [=[+ 2 3\n]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.input_ends_right_after_a_number PROGRAM arith_menu
    IN [=[+ 2 3]=] OUT "${ADD_PROMPTS}${SUM}5${MENU}")
transcript(arith_menu.input_ends_at_first_number PROGRAM arith_menu
    IN [=[+\n]=] OUT "${MENU}${ADD_CHOSEN}${FIRST}" STATUS 1)
transcript(arith_menu.input_ends_at_second_number PROGRAM arith_menu
    IN [=[-\n2\n]=] OUT "${SUB_PROMPTS}" STATUS 1)
transcript(arith_menu.input_ends_after_a_sign PROGRAM arith_menu
    IN [=[+ 2 -]=] OUT "${ADD_PROMPTS}" STATUS 1)
transcript(arith_menu.read_error_on_closed_input PROGRAM arith_menu
    STDIN closed OUT "${MENU}" STATUS 1)

# Each prompt reaches the reader before the program waits for the answer:
# over pipes, as a driving program sees it, and on a terminal.
set(CONVERSATION
    "--expect=${MENU}" [=[--send=+\n]=]
    "--expect=${ADD_CHOSEN}${FIRST}" [=[--send=2\n]=]
    "--expect=${SECOND}" [=[--send=3\n]=]
    "--expect=${SUM}5${MENU}" [=[--send=-\n]=]
    "--expect=${SUB_CHOSEN}${FIRST}" [=[--send=2 5\n]=]
    "--expect=${SECOND}${DIFF}-3${MENU}" [=[--send=x\n]=]
    "--expect=${INVALID}${MENU}" [=[--send=0\n]=])
add_test(NAME arith_menu.prompts_reach_a_pipe
    COMMAND ${BASH} ${DIALOG} ${CONVERSATION} -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:arith_menu>)
set_tests_properties(arith_menu.prompts_reach_a_pipe PROPERTIES TIMEOUT 60)
if(SCRIPT)
    add_test(NAME arith_menu.prompts_reach_a_terminal
        COMMAND ${BASH} ${DIALOG} --pty ${CONVERSATION} -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:arith_menu>)
    set_tests_properties(arith_menu.prompts_reach_a_terminal PROPERTIES TIMEOUT 60)
    # Ctrl-D at a number prompt is the end of input inside a calculation:
    # the program ends with status 1. The line before it, two wrong choices,
    # draws two answers at once, so one piece holds two line ends.
    add_test(NAME arith_menu.ctrl_d_at_a_number_prompt_ends_with_status_1
        COMMAND ${BASH} ${DIALOG} --pty --status=1
                "--expect=${MENU}" [=[--send=xy\n]=] "--expect=${INVALID}${MENU}${INVALID}${MENU}"
                [=[--send=+\n]=] "--expect=${ADD_CHOSEN}${FIRST}" [=[--send=\x04]=]
                -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:arith_menu>)
    set_tests_properties(arith_menu.ctrl_d_at_a_number_prompt_ends_with_status_1 PROPERTIES TIMEOUT 60)
else()
    skipped_tests("${NO_SCRIPT}" arith_menu.prompts_reach_a_terminal
        arith_menu.ctrl_d_at_a_number_prompt_ends_with_status_1)
endif()

# The streams are buffered as designed, shown by counting system calls rather
# than by a clock: a script of a thousand additions costs about one write per
# calculation and one read per buffer of input, not one per byte or per prompt.
if(STRACE)
    add_test(NAME arith_menu.reads_and_writes_a_buffer_at_a_time
        COMMAND ${BASH} ${SYSCALLS} ${STRACE}
                --count=1000 [=[--in=+ 2 3\n]=] "--head=${MENU}"
                "--out=${ADD_CHOSEN}${FIRST}${SECOND}${SUM}5${MENU}"
                -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:arith_menu>)
    # LeakSanitizer cannot run under a tracer; the leak check is not the point.
    set_tests_properties(arith_menu.reads_and_writes_a_buffer_at_a_time PROPERTIES
        TIMEOUT 60 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
else()
    skipped_tests("${NO_STRACE}" arith_menu.reads_and_writes_a_buffer_at_a_time)
endif()
