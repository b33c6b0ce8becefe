# read_changelog(FILE VERSION DATE): the version and the date of the newest
# entry of the Debian changelog FILE, read as Debian reads it, the date as
# YYYY-MM-DD in the entry's own zone; where Debian's reader
# (dpkg-parsechangelog) finds no version or date, or warns, this stops with
# what is wrong. The first line opens the newest entry, and its trailer, the
# line " -- NAME <EMAIL>  DATE", closes it before another entry opens; the
# date is the trailer's, never an older entry's. The versions of this
# project are MAJOR.MINOR.PATCH, as CMake's project() takes them.
#
# Run as a script, it prints "VERSION DATE" for the file CHANGELOG names:
#
#   cmake -DCHANGELOG=FILE -P changelog.cmake
cmake_policy(VERSION 3.25)
function(read_changelog changelog version_variable date_variable)
    if(NOT EXISTS "${changelog}")
        message(FATAL_ERROR "packaging/changelog is missing: its newest entry gives the version")
    endif()
    # (The lines are read as a list whose elements keep their ';'; list
    # commands that rewrite it would split them.)
    file(STRINGS "${changelog}" lines)
    list(GET lines 0 newest)
    if(NOT newest MATCHES "^grunder \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) [a-z-]+; urgency=[a-z]+[ \t]*$")
        message(FATAL_ERROR "packaging/changelog: its first line is not the newest entry of a version:\n"
            "  ${newest}\n"
            "should be, as Debian writes it, for example:\n"
            "  grunder (1.0.1) unstable; urgency=medium")
    endif()
    set(version "${CMAKE_MATCH_1}")
    set(trailer "")
    set(first ON)
    foreach(line IN LISTS lines)
        if(first)
            set(first OFF)
        elseif(line MATCHES "^ -- " OR line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(")
            set(trailer "${line}")
            break()
        endif()
    endforeach()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(month -1)
    if(trailer MATCHES "^ -- [^<>]+ <[^<>]+>  ((Mon|Tue|Wed|Thu|Fri|Sat|Sun), )?([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) [0-9]?[0-9]:[0-5][0-9]:[0-6][0-9] [+-][0-9][0-9][0-9][0-9][ \t]*$")
        set(day "${CMAKE_MATCH_3}")
        set(year "${CMAKE_MATCH_5}")
        list(FIND months "${CMAKE_MATCH_4}" month)
    endif()
    if(month LESS 0)
        if(trailer STREQUAL "")
            set(trailer "the end of the file")
        elseif(NOT trailer MATCHES "^ -- ")
            set(trailer "the next entry: ${trailer}")
        endif()
        message(FATAL_ERROR "packaging/changelog: the newest entry, ${version}, ends in no line\n"
            "  -- NAME <EMAIL>  Tue, 22 Dec 2026 12:00:00 +0000\n"
            "that dates it, as Debian writes it (date -R); it ends in\n"
            "  ${trailer}")
    endif()
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
    string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
    set(${version_variable} "${version}" PARENT_SCOPE)
    set(${date_variable} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    read_changelog("${CHANGELOG}" version date)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version} ${date}")
endif()
