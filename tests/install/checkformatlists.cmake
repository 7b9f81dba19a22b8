# cmake -DPROGRAM=<pixelkiln> -DREADME=<README.md> -DPAGE=<pixelkiln.1 source>
#       -DFORMATS=<docs/formats.md> -P checkformatlists.cmake
# The formats that "pixelkiln convert --list-formats" prints are the ones the
# README's table and the man page's table list, row for row, and each has its
# section in docs/formats.md.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} convert --list-formats
                RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR listed STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} convert --list-formats (${status}):\n${errors}")
endif()
string(REGEX REPLACE "\n$" "" listed "${listed}")
string(REPLACE "\n" ";" listed "${listed}")

# A row of either table, its cells separated by tabs, as --list-formats
# prints it: the cells stripped, the extensions without backquotes and dots,
# joined by commas alone.
function(row_of line out)
    string(REPLACE "\t" ";" cells "${line}")
    set(row "")
    foreach(cell IN LISTS cells)
        string(STRIP "${cell}" cell)
        string(REGEX REPLACE "[`.]" "" cell "${cell}")
        string(REPLACE ", " "," cell "${cell}")
        list(APPEND row "${cell}")
    endforeach()
    list(JOIN row "\t" row)
    set(${out} "${row}" PARENT_SCOPE)
endfunction()

set(problems "")

# README: the table under the header "| Format | Reads | Writes | Extensions |",
# whatever columns follow these four.
file(READ ${README} text)
set(readme "")
if(text MATCHES "\n\\| Format \\| Reads \\| Writes \\| Extensions \\|[^\n]*\n\\|[^\n]*\n((\\|[^\n]*\n)*)")
    string(REGEX REPLACE "\\|([^|\n]*)\\|([^|\n]*)\\|([^|\n]*)\\|([^|\n]*)\\|[^\n]*"
                         "\\1\t\\2\t\\3\t\\4" rows "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[^\n]+" rows "${rows}")
    foreach(line IN LISTS rows)
        row_of("${line}" row)
        list(APPEND readme "${row}")
    endforeach()
endif()
if(NOT readme STREQUAL listed)
    list(JOIN readme "\n  " readme)
    list(APPEND problems "the README's table of formats lists\n  ${readme}")
endif()

# The man page: the table between .TS and .TE under FONT FORMATS, after its
# format line and its heading; "\-" is a hyphen there.
file(READ ${PAGE} source)
set(page "")
string(FIND "${source}" "\n.SH FONT FORMATS\n" at)
if(NOT at EQUAL -1)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${source}" ${at} -1 section)
    string(FIND "${section}" "\n.SH " next)
    if(NOT next EQUAL -1)
        string(SUBSTRING "${section}" 0 ${next} section)
    endif()
    if(section MATCHES "\n\\.TS\n[^\n]*\n[^\n]*\n(([^.\n][^\n]*\n)*)\\.TE\n")
        string(REPLACE "\\-" "-" rows "${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "[^\n]+" rows "${rows}")
        foreach(line IN LISTS rows)
            row_of("${line}" row)
            list(APPEND page "${row}")
        endforeach()
    endif()
endif()
if(NOT page STREQUAL listed)
    list(JOIN page "\n  " page)
    list(APPEND problems "the man page's table under FONT FORMATS lists\n  ${page}")
endif()

# docs/formats.md: a section "## ... (`name`)" for each format.
file(READ ${FORMATS} rules)
foreach(format IN LISTS listed)
    string(REGEX REPLACE "\t.*" "" name "${format}")
    if(NOT rules MATCHES "\n## [^\n]*\\(`${name}`\\)\n")
        list(APPEND problems "${FORMATS} has no section \"## ... (`${name}`)\"")
    endif()
endforeach()

if(problems)
    list(JOIN listed "\n  " listed)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "pixelkiln convert --list-formats prints\n  ${listed}\nbut ${problems}")
endif()
list(LENGTH listed count)
message(STATUS "The README, the man page and ${FORMATS} agree with the ${count} formats listed")
