# Checks that every test preset of a presets file fails when it selects no
# test: its execution's noTestsAction, its own or that of the first preset
# it inherits that has one, is "error". A workflow whose step selects
# nothing, as a lost label or a build without the row it exists for would
# make it, would pass otherwise.
#
#   cmake -DPRESETS=FILE -P no_tests.cmake
file(READ "${PRESETS}" json)
string(JSON count LENGTH "${json}" testPresets)
math(EXPR last "${count} - 1")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/preset_value.cmake")
set(loose "")
foreach(i RANGE ${last})
    string(JSON name GET "${json}" testPresets ${i} name)
    preset_value(testPresets "${name}" found execution noTestsAction)
    if(NOT found STREQUAL "error")
        string(APPEND loose "\n  ${name}: noTestsAction [${found}]")
    endif()
endforeach()
if(loose)
    message(FATAL_ERROR "These test presets do not fail when they select no test (noTestsAction error):${loose}")
endif()
