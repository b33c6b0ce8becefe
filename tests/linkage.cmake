# Linkage of the Linux programs: they need the C library and nothing else,
# and they are hardened and stripped as Debian builds its packages, in what
# the binaries show and in the flags they were compiled with. An optimised
# build with g++ also calls the checked forms of printf and its kin; with
# clang++, glibc checks no printf in C++, as it needs a builtin of g++ for
# that. A sanitized build needs its sanitizer runtimes too, so it is not
# checked.
list(TRANSFORM GRUNDER_PROGRAMS REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE program_files)
set(fortified "")
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(fortified --fortified)
endif()
if(NOT SANITIZERS)
    add_test(NAME linkage.linux_programs_need_only_libc_and_are_hardened
        COMMAND ${BASH} ${IMPORTS} elf ${CMAKE_READELF} libc.so.6 ${fortified}
                --compile-commands=${CMAKE_BINARY_DIR}/compile_commands.json -- ${program_files})
endif()

# The programs and the object module are built for the machine that the
# build was asked for, so that a cross build which quietly compiled for the
# build machine fails here. A cross preset names its machine; any other build
# expects its target processor's.
set(GRUNDER_MACHINE "" CACHE STRING "ELF machine of the Linux programs, as readelf -h names it (empty: the target processor's)")
set(machine "${GRUNDER_MACHINE}")
if(NOT machine AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(machine "Advanced Micro Devices X86-64")
elseif(NOT machine AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(machine "AArch64")
endif()
if(machine)
    add_test(NAME linkage.built_for_the_target_machine
        COMMAND ${BASH} ${MACHINE} ${CMAKE_READELF} "${machine}" -- ${program_files} ${SHOW_CONSTANTS_O})
else()
    skipped_tests("no ELF machine known for ${CMAKE_SYSTEM_PROCESSOR} (set GRUNDER_MACHINE)"
        linkage.built_for_the_target_machine)
endif()
