# cmake -DMAN=<man> -DGZIP=<gzip> -DPAGE=<installed page> -DPROGRAM=<executable>
#       -P checkmanpage.cmake
# man renders the page without a warning, and the page tells of every
# command and option that "PROGRAM --help" lists.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                        ${MAN} --warnings -l ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE rendered ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR rendered STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${PAGE} (${status}):\n${warnings}")
endif()

execute_process(COMMAND ${PROGRAM} --help
                RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --help (${status}):\n${errors}")
endif()
get_filename_component(name ${PROGRAM} NAME)
# The page's roff source: a hyphen in an option is "\-" there.
execute_process(COMMAND ${GZIP} -dc ${PAGE} OUTPUT_VARIABLE source RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not read ${PAGE}")
endif()

# A bracket would hold a list's elements together.
string(REGEX REPLACE "[][]" " " help "${help}")
string(REGEX MATCHALL "(^|[ (|,])--?[a-z][a-z-]*" options "${help}")
string(REGEX MATCHALL "\n  ${name} [a-z]+" commands "${help}")
set(missing "")
list(REMOVE_DUPLICATES options)
foreach(option IN LISTS options)
    string(REGEX REPLACE "^[ (|,]" "" option "${option}")
    string(REPLACE "-" "\\-" escaped "${option}")
    string(FIND "${source}" "${escaped}" at)
    if(at EQUAL -1)
        list(APPEND missing ${option})
    endif()
endforeach()
foreach(command IN LISTS commands)
    string(REGEX REPLACE ".* " "" command "${command}")
    if(NOT source MATCHES "\n\\.B ${command}[ \n]")
        list(APPEND missing ${command})
    endif()
endforeach()
# The formats a --to option names, one bold word each in the page.
string(REGEX REPLACE "[ \n]+" " " flat "${help}")
# A name's hyphen is "\-" in the page, as an option's is.
if(flat MATCHES "--to FORMAT Writes OUT in FORMAT, ([a-z, -]+) or ([a-z-]+), whatever")
    string(REPLACE ", " ";" formats "${CMAKE_MATCH_1}")
    list(APPEND formats ${CMAKE_MATCH_2})
    foreach(format IN LISTS formats)
        string(REPLACE "-" "\\\\-" escaped "${format}")
        if(NOT source MATCHES "\n\\.B ${escaped}\n")
            list(APPEND missing "the format ${format}")
        endif()
    endforeach()
endif()
# Each section once: a reader looks for FILES in one place.
string(REGEX MATCHALL "\n\\.SH [^\n]*" sections "${source}")
set(seen "")
foreach(section IN LISTS sections)
    if(section IN_LIST seen)
        string(STRIP "${section}" section)
        list(APPEND missing "one section only (${section} twice)")
    endif()
    list(APPEND seen "${section}")
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${PAGE} does not tell of ${missing}, which ${name} --help lists")
endif()
list(LENGTH options count)
message(STATUS "${PAGE}: clean, and all ${count} options of --help in it")
