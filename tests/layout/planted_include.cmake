# Plants one include in a copy of the code and runs the layout check on it: the check must fail
# and name the planted file. FILE is the planted file's path in the code, HEADER what it includes
# (a Qt header by its bare name), SOURCE the project's root, WORKDIR a scratch folder.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORKDIR})
foreach(folder runtime persist pet windows basket game tools app)
  file(COPY ${SOURCE}/${folder} DESTINATION ${WORKDIR} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endforeach()
if(HEADER MATCHES "^Q")
  set(LINE "#include <${HEADER}>")
else()
  set(LINE "#include \"${HEADER}\"")
endif()
file(WRITE ${WORKDIR}/${FILE} "${LINE}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORKDIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "the layout check let ${FILE} include ${LINE}")
endif()
string(FIND "${output}" "${FILE}: ${LINE}: " named)
if(named EQUAL -1)
  message(FATAL_ERROR "the layout check failed without naming ${FILE}:\n${output}")
endif()
