# cmake -DXMLLINT=<xmllint> -DUPDATE_MIME_DATABASE=<update-mime-database>
#       -DROOT=<installed prefix> -DSCRATCH=<folder> -P checkmime.cmake
# The installed shared-mime-info packages are well-formed XML, and
# update-mime-database builds a database of them in SCRATCH/mime without a
# word, as it does for the system's on installation. The file type test reads
# that database.
cmake_minimum_required(VERSION 3.25)
file(GLOB packages ${ROOT}/share/mime/packages/*.xml)
if(NOT packages)
    message(FATAL_ERROR "No shared-mime-info package in ${ROOT}/share/mime/packages")
endif()
execute_process(COMMAND ${XMLLINT} --noout ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "xmllint (${status}):\n${output}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${packages} DESTINATION ${SCRATCH}/mime/packages)
# SCRATCH on the search path, or update-mime-database says it is not.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${SCRATCH} XDG_DATA_HOME=${SCRATCH}
                        ${UPDATE_MIME_DATABASE} ${SCRATCH}/mime
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "" OR NOT EXISTS ${SCRATCH}/mime/mime.cache)
    message(FATAL_ERROR "update-mime-database ${SCRATCH}/mime (${status}):\n${output}")
endif()
