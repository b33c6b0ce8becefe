# round_tally.exe, the Windows deliverable.
# Under Wine, in a prefix of the build tree's own: the same ten lines, with the
# CR LF line ends of a Windows text stream, and only system DLLs imported.
if(ROUND_TALLY_EXE)
    find_program(WINE64 wine64 PATHS /usr/lib/wine)
    find_program(WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
    find_program(MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
    if(NOT WINE64 OR NOT WINESERVER)
        set(WINDOWS_MISSING "Wine not found (Debian package wine64)")
    elseif(NOT MINGW_OBJDUMP)
        set(WINDOWS_MISSING "x86_64-w64-mingw32-objdump not found (Debian package binutils-mingw-w64-x86-64)")
    endif()
endif()
if(WINDOWS_MISSING)
    skipped_tests("${WINDOWS_MISSING}" windows.round_tally_runs windows.round_tally_imports)
elseif(ROUND_TALLY_EXE)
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
    add_test(NAME windows.round_tally_imports
        COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/imports.sh pe ${MINGW_OBJDUMP}
                "KERNEL32.dll msvcrt.dll" -- ${ROUND_TALLY_EXE})
endif()
