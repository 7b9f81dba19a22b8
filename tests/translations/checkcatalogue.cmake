# cmake -DLUPDATE=<lupdate> -DOPTIONS=<a|b> -DSOURCES=<list file>
#       -DCATALOGUE=<.ts> -DCOPY=<scratch .ts> -P checkcatalogue.cmake
# Updates a copy of the catalogue from the sources, as update_translations
# would, and fails while any of its texts lacks a finished translation (new or
# changed in the sources) or is one the sources no longer have.
file(COPY_FILE ${CATALOGUE} ${COPY})
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} @${SOURCES} -ts ${COPY}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

file(READ ${COPY} text)
# One list element for each message; the text's own semicolons, which every
# entity such as &quot; ends with, would split it otherwise.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "</message>" ";" messages "${text}")
set(context "")
set(problems "")
set(count 0)
foreach(message IN LISTS messages)
    if(message MATCHES "<name>([^<]*)</name>")
        set(context "${CMAKE_MATCH_1}")
    endif()
    if(NOT message MATCHES "<source>([^<]*)</source>")
        continue()
    endif()
    set(source "${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    if(message MATCHES "<translation type=\"([a-z]+)\"")
        set(state "${CMAKE_MATCH_1}")
    elseif(message MATCHES "<translation>[ \t\r\n]*</translation>|<translation/>")
        set(state "empty")
    else()
        continue()
    endif()
    string(REPLACE "${semicolon}" ";" source "${source}")
    string(APPEND problems "\n  ${context}: \"${source}\" (${state})")
endforeach()

if(count EQUAL 0)
    message(FATAL_ERROR "${CATALOGUE} holds no texts after lupdate:\n${output}")
endif()
if(problems)
    message(FATAL_ERROR "${CATALOGUE} is not up to date with the sources. Run the "
                        "update_translations target, then translate or remove:${problems}")
endif()
message(STATUS "${CATALOGUE}: ${count} texts, all translated")
