# Writes the name of each workflow preset of a presets file to OUT, one a
# line, in the order the file gives them.
#
#   cmake -DPRESETS=FILE -DOUT=FILE -P workflow_names.cmake
file(READ "${PRESETS}" json)
set(names "")
string(JSON count ERROR_VARIABLE none LENGTH "${json}" workflowPresets)
if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" workflowPresets ${i} name)
        string(APPEND names "${name}\n")
    endforeach()
endif()
file(WRITE "${OUT}" "${names}")
