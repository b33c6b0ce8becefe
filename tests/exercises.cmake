# The exercises: programs that read nothing, template, echo_int, and the
# object module of show_constants.

# --- programs that read nothing ----------------------------------------------
# Each one gives the same whole output and exit status with standard input
# empty, closed or holding data, and with extra arguments.
string(CONCAT OUT_char_table
    [==[0: \x01\n1: \x02\n2: \x03\n3: \x04\n4: \x05\n5: \x06\n6: \x07\n7: \x08\n8: \x09\n9: \x0a\n]==]
    [==[10: \x0b\n11: \x0c\n12: \x0d\n13: \x0e\n14: \x0f\n15: \x10\n16: \x11\n17: \x12\n18: \x13\n19: \x14\n]==]
    [==[20: \x15\n21: \x16\n22: \x17\n23: \x18\n24: \x19\n25: \x1a\n26: \x1b\n27: \x1c\n28: \x1d\n29: \x1e\n]==]
    [==[30: \x1f\n31:  \n32: !\n33: "\n34: #\n35: $\n36: %\n37: &\n38: '\n39: (\n]==]
    [==[40: )\n41: *\n42: +\n43: ,\n44: -\n45: .\n46: /\n47: 0\n48: 1\n49: 2\n]==]
    [==[50: 3\n51: 4\n52: 5\n53: 6\n54: 7\n55: 8\n56: 9\n57: :\n58: \x3b\n59: <\n]==]
    [==[60: =\n61: >\n62: ?\n63: @\n64: A\n65: B\n66: C\n67: D\n68: E\n69: F\n]==]
    [==[70: G\n71: H\n72: I\n73: J\n74: K\n75: L\n76: M\n77: N\n78: O\n79: P\n]==]
    [==[80: Q\n81: R\n82: S\n83: T\n84: U\n85: V\n86: W\n87: X\n88: Y\n89: Z\n]==]
    [==[90: [\n91: \x5c\n92: ]\n93: ^\n94: _\n95: `\n96: a\n97: b\n98: c\n99: d\n]==]
    [==[100: e\n101: f\n102: g\n103: h\n104: i\n105: j\n106: k\n107: l\n108: m\n109: n\n]==]
    [==[110: o\n111: p\n112: q\n113: r\n114: s\n115: t\n116: u\n117: v\n118: w\n119: x\n]==]
    [==[120: y\n121: z\n122: {\n123: |\n124: }\n125: ~\n126: \x7f\n]==]
)
set(OUT_hello [=[A\n68\n69.989899\n]=])
set(OUT_show_constants [=[Nr of students: 1234\nmax in value: 2147483647\n]=])
set(OUT_char_code "67")
set(OUT_count_loop [=[0\n1\n2\n3\n4\n]=])
set(OUT_fixed_number [=[95\n]=])
set(OUT_distance [=[Distance: 12\n]=])
transcript(hello.three_values PROGRAM hello SAMPLE STDIN all OUT "${OUT_hello}")
transcript(show_constants.two_labelled_values PROGRAM show_constants SAMPLE STDIN all OUT "${OUT_show_constants}")
transcript(char_table.codes_1_to_127_as_raw_bytes PROGRAM char_table SAMPLE STDIN all OUT "${OUT_char_table}")
transcript(char_code.code_without_line_end PROGRAM char_code SAMPLE STDIN all OUT "${OUT_char_code}")
transcript(count_loop.zero_to_four PROGRAM count_loop SAMPLE STDIN all OUT "${OUT_count_loop}")
transcript(fixed_number.ninety_five PROGRAM fixed_number SAMPLE STDIN all OUT "${OUT_fixed_number}")
transcript(distance.labelled_distance PROGRAM distance SAMPLE STDIN all OUT "${OUT_distance}")

# --- template ----------------------------------------------------------
# The first byte's code, as a signed byte, against 10; equality is not below.
transcript_table(template SAMPLE letter
        "digit_is_its_code|5\\n|53 is greater than or equal to 10"
        "letter|A|65 is greater than or equal to 10"
        "line_end_equals_ten|\\n|10 is greater than or equal to 10"
        "tab_is_below|\\t|9 is less than 10"
        "nul_byte|\\x00|0 is less than 10"
        "end_of_input_is_minus_one||-1 is less than 10"
        "byte_255_is_minus_one|\\xff|-1 is less than 10"
        "utf8_lead_byte_is_negative|\\xc3\\xb6|-61 is less than 10"
        "highest_positive|\\x7f|127 is greater than or equal to 10"
        "lowest_negative|\\x80|-128 is less than 10")
transcript(template.closed_input_is_end_of_input PROGRAM template
    STDIN closed OUT "-1 is less than 10")

# --- echo_int ----------------------------------------------------------
# One "%d" entry echoed on a line of its own; without a number nothing is
# printed and the status is 1; beyond the int range the value saturates.
transcript_table(echo_int SAMPLE plain
        "plain|42\\n|42\\n|0"
        "leading_white_space|  \\n\\n  -17|-17\\n|0"
        "plus_sign_dropped|+8|8\\n|0"
        "leading_zeros_dropped|007|7\\n|0"
        "stops_at_a_letter|12abc|12\\n|0"
        "reads_one_number_only|3 4|3\\n|0"
        "all_white_space_kinds|\\r\\x0b\\x0c\\t9\\n|9\\n|0"
        "backspace_is_no_white_space|\\x085||1"
        "shift_out_is_no_white_space|\\x0e5||1"
        "int_max|2147483647|2147483647\\n|0"
        "int_min|-2147483648|-2147483648\\n|0"
        "above_int_max_saturates|2147483648|2147483647\\n|0"
        "far_below_int_min_saturates|-99999999999999999999999|-2147483648\\n|0"
        "letter_is_no_number|abc||1"
        "no_input|||1"
        "white_space_only| \\n\\t\\n||1"
        "lone_sign|-\\n||1"
        "sign_then_blank|- 5\\n||1")
transcript(echo_int.closed_input PROGRAM echo_int STDIN closed OUT "" STATUS 1)

# --- the object module of show_constants -------------------------------------
add_test(NAME show_constants_o.symbols_strings_and_relocations
    COMMAND ${BASH} ${OBJECT_MODULE} ${CMAKE_NM} ${CMAKE_READELF} ${CMAKE_OBJCOPY} ${SHOW_CONSTANTS_O})

# Linked alone with the ordinary toolchain it is the program.
add_test(NAME show_constants_o.links
    COMMAND ${CMAKE_CXX_COMPILER} ${SHOW_CONSTANTS_O} -o ${CMAKE_CURRENT_BINARY_DIR}/show_constants_linked)
set_tests_properties(show_constants_o.links PROPERTIES FIXTURES_SETUP linked_object)
transcript(show_constants_o.linked_runs_as_the_program
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_CURRENT_BINARY_DIR}/show_constants_linked STDIN all
    OUT "${OUT_show_constants}"
    PROPERTIES FIXTURES_REQUIRED linked_object)
