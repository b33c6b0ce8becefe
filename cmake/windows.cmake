# The Windows deliverable: round_tally.exe, cross-built from this same tree
# with MinGW-w64 into build/windows/ as a build of its own.
option(GRUNDER_WINDOWS "Cross-build round_tally.exe with MinGW-w64" ON)
set(ROUND_TALLY_EXE "")
set(WINDOWS_MISSING "")
if(NOT GRUNDER_WINDOWS)
    return()
endif()

find_program(MINGW_CXX x86_64-w64-mingw32-g++)
# The compiler links with the cross binutils, a package of their own, whose
# objdump the tests read the program's imports with.
find_program(MINGW_LD x86_64-w64-mingw32-ld)
find_program(MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
if(NOT MINGW_CXX)
    set(WINDOWS_MISSING "x86_64-w64-mingw32-g++ not found (Debian package g++-mingw-w64-x86-64)")
elseif(NOT MINGW_LD OR NOT MINGW_OBJDUMP)
    set(WINDOWS_MISSING "x86_64-w64-mingw32-ld or x86_64-w64-mingw32-objdump not found (Debian package binutils-mingw-w64-x86-64)")
endif()
if(WINDOWS_MISSING)
    message(STATUS "round_tally.exe is not built: ${WINDOWS_MISSING}")
    return()
endif()

include(ExternalProject)
set(ROUND_TALLY_EXE "${CMAKE_BINARY_DIR}/windows/bin/round_tally.exe")
ExternalProject_Add(windows
    SOURCE_DIR "${CMAKE_SOURCE_DIR}"
    BINARY_DIR "${CMAKE_BINARY_DIR}/windows"
    PREFIX "${CMAKE_BINARY_DIR}/windows-stamps"
    CMAKE_ARGS
        "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
        "-DCMAKE_CXX_COMPILER=${MINGW_CXX}"
        -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}"
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS "${ROUND_TALLY_EXE}")
