# Writes to OUT, one a line, each workflow preset of a presets file, in the
# order the file gives them, as "workflow<tab>NAME<tab>CONFIGURE<tab>BINARY-DIR": the
# configure preset of its first step and that preset's build folder, through
# the presets it inherits, with ${sourceDir}, ${sourceParentDir},
# ${sourceDirName}, ${presetName} and $env{NAME} filled in; after each
# workflow with test steps, "tests<tab>NAME<tab>STEPS<tab>RUNS<tab>NONE":
# its test presets, blank-separated, and the label expressions of its
# vendor member grunder, runs (what it exists to run) and runsNone (what
# it must not), each "-" where not given; where it states one, the umask it
# runs under (vendor grunder umask) as "umask<tab>NAME<tab>UMASK"; and then
# each configure preset as "configure<tab>NAME<tab>BINARY-DIR".
#
#   cmake -DPRESETS=FILE -DOUT=FILE -P presets.cmake
cmake_policy(VERSION 3.25)
file(READ "${PRESETS}" json)
get_filename_component(source "${PRESETS}" DIRECTORY)
get_filename_component(source "${source}" ABSOLUTE)
get_filename_component(source_parent "${source}" DIRECTORY)
get_filename_component(source_name "${source}" NAME)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/preset_value.cmake")

# expanded(NAME DIR VARIABLE): DIR with the macros of the preset NAME
# filled in.
function(expanded name dir variable)
    string(REPLACE "\${sourceDir}" "${source}" dir "${dir}")
    string(REPLACE "\${sourceParentDir}" "${source_parent}" dir "${dir}")
    string(REPLACE "\${sourceDirName}" "${source_name}" dir "${dir}")
    string(REPLACE "\${presetName}" "${name}" dir "${dir}")
    while(dir MATCHES [=[\$env\{([A-Za-z_][A-Za-z0-9_]*)\}]=])
        string(CONCAT macro "$" "env{" "${CMAKE_MATCH_1}" "}")
        string(REPLACE "${macro}" "$ENV{${CMAKE_MATCH_1}}" dir "${dir}")
    endwhile()
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir "${source}/${dir}")
    endif()
    set(${variable} "${dir}" PARENT_SCOPE)
endfunction()

set(lines "")
string(JSON count ERROR_VARIABLE none LENGTH "${json}" workflowPresets)
if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" workflowPresets ${i} name)
        string(JSON configure GET "${json}" workflowPresets ${i} steps 0 name)
        preset_value(configurePresets "${configure}" dir binaryDir)
        expanded("${configure}" "${dir}" dir)
        string(APPEND lines "workflow\t${name}\t${configure}\t${dir}\n")
        # The umask it runs under, where it states one.
        string(JSON umask ERROR_VARIABLE none GET "${json}" workflowPresets ${i} vendor grunder umask)
        if(NOT none)
            string(APPEND lines "umask\t${name}\t${umask}\n")
        endif()
        # Its test steps, and what it states it exists to run.
        string(JSON steps LENGTH "${json}" workflowPresets ${i} steps)
        math(EXPR steps "${steps} - 1")
        set(tests "")
        foreach(step RANGE ${steps})
            string(JSON type GET "${json}" workflowPresets ${i} steps ${step} type)
            if(type STREQUAL "test")
                string(JSON step_name GET "${json}" workflowPresets ${i} steps ${step} name)
                list(APPEND tests "${step_name}")
            endif()
        endforeach()
        if(tests)
            list(JOIN tests " " tests)
            string(JSON runs ERROR_VARIABLE none GET "${json}" workflowPresets ${i} vendor grunder runs)
            if(none)
                set(runs "-")
            endif()
            string(JSON runs_no ERROR_VARIABLE none GET "${json}" workflowPresets ${i} vendor grunder runsNone)
            if(none)
                set(runs_no "-")
            endif()
            string(APPEND lines "tests\t${name}\t${tests}\t${runs}\t${runs_no}\n")
        endif()
    endforeach()
endif()
string(JSON count ERROR_VARIABLE none LENGTH "${json}" configurePresets)
if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" configurePresets ${i} name)
        preset_value(configurePresets "${name}" dir binaryDir)
        if(dir)
            expanded("${name}" "${dir}" dir)
            string(APPEND lines "configure\t${name}\t${dir}\n")
        endif()
    endforeach()
endif()
file(WRITE "${OUT}" "${lines}")
