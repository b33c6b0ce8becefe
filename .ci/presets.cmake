# Writes to OUT, one a line, each workflow preset of a presets file, in the
# order the file gives them, as "workflow<tab>NAME<tab>CONFIGURE<tab>BINARY-DIR": the
# configure preset of its first step and that preset's build folder, through
# the presets it inherits, with ${sourceDir}, ${sourceParentDir},
# ${sourceDirName}, ${presetName} and $env{NAME} filled in; and then each
# configure preset as "configure<tab>NAME<tab>BINARY-DIR".
#
#   cmake -DPRESETS=FILE -DOUT=FILE -P presets.cmake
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
