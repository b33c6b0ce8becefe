# The release: cmake --build build --target release, which the release
# workflow runs (cmake/release.sh says how it works). Its folder is
# GRUNDER_RELEASE_DIR; a release needs round_tally.exe from this build, and
# git, as it is made from the last commit.
set(GRUNDER_RELEASE_DIR "${CMAKE_BINARY_DIR}/release" CACHE PATH "The folder of a release")
set(windows_missing "")
if(NOT GRUNDER_WINDOWS)
    set(windows_missing "GRUNDER_WINDOWS is OFF")
elseif(NOT ROUND_TALLY_EXE)
    set(windows_missing "${WINDOWS_MISSING}")
endif()
find_program(BASH bash REQUIRED)
add_custom_target(release
    COMMAND ${BASH} ${CMAKE_SOURCE_DIR}/cmake/release.sh make
            ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/release-work ${GRUNDER_RELEASE_DIR} ${GRUNDER_SOURCE_NAME}
            "--windows-missing=${windows_missing}"
            -- --preset=default
    USES_TERMINAL VERBATIM)
