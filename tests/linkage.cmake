# Linkage of the Linux programs: they need the C library and nothing else,
# and they are position-independent with full RELRO, as the build links them.
# A sanitized build needs its sanitizer runtimes too, so it is not checked.
if(NOT SANITIZERS)
    list(TRANSFORM GRUNDER_PROGRAMS REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE program_files)
    add_test(NAME linkage.linux_programs_need_only_libc_and_are_hardened
        COMMAND ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6
                -- ${program_files})
endif()
