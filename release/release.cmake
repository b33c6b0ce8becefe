# The release: cmake --build build --target release, which the release
# workflow runs (release.sh says how it works). The top CMakeLists.txt
# includes this file, as a folder of its own in the build would stand where
# the release goes: release/ of the build folder, build/release/ for the
# presets. It is made from the last commit, so it needs git; the distcheck
# builds its own Windows program from the archive, with CI=true, so that a
# missing MinGW or Wine stops it there, named. Its table is that of the
# programs, the packages and the documentation: the tests of the test
# machinery, which depend on nothing the archive changes, are left out.
find_program(BASH bash REQUIRED)
add_custom_target(release
    COMMAND ${BASH} ${CMAKE_CURRENT_LIST_DIR}/release.sh make
            ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/release-work ${CMAKE_BINARY_DIR}/release ${GRUNDER_SOURCE_NAME}
            -- --preset=default -DGRUNDER_MACHINERY_TESTS=OFF
    USES_TERMINAL VERBATIM)
