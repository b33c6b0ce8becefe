# The documentation: the manual page renders without a warning, and it and
# the README have an entry for each program the build makes, so that a new
# program without one fails here, naming the file to edit.
set(MENTIONS "${CMAKE_CURRENT_LIST_DIR}/mentions.sh")
find_program(GROFF groff)
if(GROFF)
    transcript(docs.manual_page_renders_without_warnings
        COMMAND ${GROFF} -man -ww -z ${CMAKE_BINARY_DIR}/packaging/grunder.7)
else()
    skipped_tests("groff not found (Debian package groff-base)" docs.manual_page_renders_without_warnings)
endif()
add_test(NAME docs.manual_page_has_an_entry_for_each_program
    COMMAND ${BASH} ${MENTIONS} ${CMAKE_SOURCE_DIR}/packaging/grunder.7.in ".B %s" -- ${GRUNDER_PROGRAMS})
add_test(NAME docs.readme_has_a_row_for_each_program
    COMMAND ${BASH} ${MENTIONS} ${CMAKE_SOURCE_DIR}/README.md "| `%s` |" -- ${GRUNDER_PROGRAMS})
