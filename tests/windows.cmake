# round_tally.exe, the Windows deliverable: it imports only system DLLs, and
# under Wine, in a prefix of the build tree's own, it prints the same ten
# lines with the CR LF line ends of a Windows text stream.
if(WINDOWS_MISSING)
    skipped_tests("${WINDOWS_MISSING}" windows.round_tally_runs windows.round_tally_imports)
endif()
if(NOT ROUND_TALLY_EXE)
    return()
endif()

find_program(MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
if(MINGW_OBJDUMP)
    add_test(NAME windows.round_tally_imports
        COMMAND ${BASH} ${IMPORTS} pe ${MINGW_OBJDUMP} "KERNEL32.dll msvcrt.dll" -- ${ROUND_TALLY_EXE})
else()
    skipped_tests("x86_64-w64-mingw32-objdump not found (Debian package binutils-mingw-w64-x86-64)"
        windows.round_tally_imports)
endif()

find_program(WINE64 wine64 PATHS /usr/lib/wine)
find_program(WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
if(NOT WINE64 OR NOT WINESERVER)
    skipped_tests("Wine not found (Debian package wine64)" windows.round_tally_runs)
    return()
endif()
set(WINE_ENV
    "WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wineprefix"
    "WINEDEBUG=-all"
    "WINEDLLOVERRIDES=mscoree,mshtml=")
# The first start of a prefix takes several seconds; it is made once.
add_test(NAME windows.prefix COMMAND ${WINE64} wineboot -i)
add_test(NAME windows.stop_wineserver COMMAND ${WINESERVER} -k)
set_tests_properties(windows.prefix PROPERTIES
    ENVIRONMENT "${WINE_ENV}" FIXTURES_SETUP wine TIMEOUT 300)
set_tests_properties(windows.stop_wineserver PROPERTIES
    ENVIRONMENT "${WINE_ENV}" FIXTURES_CLEANUP wine)
transcript(windows.round_tally_runs COMMAND ${WINE64} ${ROUND_TALLY_EXE}
    OUT "${TALLY_CRLF}"
    PROPERTIES ENVIRONMENT "${WINE_ENV}" FIXTURES_REQUIRED wine)
