# cmake -DAPPSTREAMCLI=<appstreamcli> -DROOT=<installed prefix>
#       -DTEMPLATES=<a.metainfo.xml.in;...> -DDOCS=<docs folder> -DSCRATCH=<folder>
#       -P checkmetainfo.cmake
# appstreamcli finds nothing to say about the installed tree: the metainfo
# as it was built, beside the desktop entries it launches. The metainfo as it
# is with screenshots passes too, and its screenshots are the pictures in
# docs/, at their size.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/pngsize.cmake)

function(validate_tree root what)
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic ${root}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES "(^|\n) *[EWI]: ")
        message(FATAL_ERROR "appstreamcli validate-tree on ${what} (${status}):\n${output}")
    endif()
endfunction()

file(GLOB installed ${ROOT}/share/metainfo/*.metainfo.xml)
if(NOT installed)
    message(FATAL_ERROR "No metainfo in ${ROOT}/share/metainfo")
endif()
validate_tree(${ROOT} "the installed tree")

set(base https://example.org/pixelkiln/docs)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${ROOT}/share/applications DESTINATION ${SCRATCH}/share)
foreach(template IN LISTS TEMPLATES)
    get_filename_component(name ${template} NAME)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    set(PK_SCREENSHOT_BASE_URL ${base})
    configure_file(${template} ${SCRATCH}/share/metainfo/${name} @ONLY)
    file(READ ${SCRATCH}/share/metainfo/${name} text)
    string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${text}")
    if(NOT images)
        message(FATAL_ERROR "${template} shows no screenshot")
    endif()
    foreach(image IN LISTS images)
        if(NOT image MATCHES "width=\"([0-9]+)\" height=\"([0-9]+)\">${base}/([^<]+)<")
            message(FATAL_ERROR "${template}: ${image} is no picture of docs/ with its size")
        endif()
        set(size "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
        set(picture ${DOCS}/${CMAKE_MATCH_3})
        if(NOT EXISTS ${picture})
            message(FATAL_ERROR "${template}: ${picture} does not exist")
        endif()
        pk_png_size(${picture} actual)
        if(NOT size STREQUAL actual)
            message(FATAL_ERROR "${template} gives ${picture} as ${size}; it is ${actual}")
        endif()
    endforeach()
endforeach()
validate_tree(${SCRATCH} "the metainfo with screenshots at ${base}")
