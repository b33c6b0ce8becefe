# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE). Every
# time stamp in a package is the time of its sources, never the clock, so
# that two packings of one commit give the same bytes: SOURCE_DATE_EPOCH as
# the environment sets it (as Debian's tools do), else the time of the
# commit, which git archive writes into cmake/source-date of a release
# archive, or which git gives in a checkout.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    file(STRINGS "${CPACK_GRUNDER_SOURCE_DIR}/cmake/source-date" stamp LIMIT_COUNT 1)
    if(NOT stamp MATCHES "^[0-9]+$")
        execute_process(COMMAND git -C "${CPACK_GRUNDER_SOURCE_DIR}" log -1 --format=%ct
            OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT stamp MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No time for the packages' time stamps: ${CPACK_GRUNDER_SOURCE_DIR} "
            "is neither a git checkout nor a release archive. Set SOURCE_DATE_EPOCH to the "
            "sources' time, in seconds since 1970.")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${stamp}")
endif()
# A zip stores its times as local times: the zone is UTC, whatever the
# zone of whoever packs.
set(ENV{TZ} "UTC")
