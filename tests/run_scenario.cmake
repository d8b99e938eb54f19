# Runs one scenario: SCRIPT through DRIVER in a fresh WORKDIR, and compares what it printed with
# the .expected file beside it. Optional files beside the script:
#   NAME.save   the save file "Zvrkotin" to start from (LF line ends, written with CR LF);
#               without it the game starts from an empty save file
#   NAME.exit   the expected exit status (default 0)
#   NAME.saved  the save file expected at the end (compared with LF line ends)
#   NAME.nosave start without any save file
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})

if(EXISTS ${dir}/${name}.save)
  file(READ ${dir}/${name}.save save)
  string(REPLACE "\n" "\r\n" save "${save}")
  file(WRITE ${WORKDIR}/Zvrkotin "${save}")
elseif(NOT EXISTS ${dir}/${name}.nosave)
  file(WRITE ${WORKDIR}/Zvrkotin "")
endif()

execute_process(COMMAND ${DRIVER} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)

# Messages that name the game's directory show it as <dir>, whatever the build directory is.
string(REPLACE "${WORKDIR}" "<dir>" output "${output}")

set(expected_status 0)
if(EXISTS ${dir}/${name}.exit)
  file(STRINGS ${dir}/${name}.exit expected_status LIMIT_COUNT 1)
endif()
file(READ ${dir}/${name}.expected expected)
if(NOT output STREQUAL expected)
  file(WRITE ${WORKDIR}/actual "${output}")
  execute_process(COMMAND diff -u ${dir}/${name}.expected ${WORKDIR}/actual OUTPUT_VARIABLE diff)
  message(FATAL_ERROR "${name}: output differs from ${name}.expected:\n${diff}${errors}")
endif()
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "${name}: exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(EXISTS ${dir}/${name}.saved)
  file(READ ${dir}/${name}.saved wanted)
  file(READ ${WORKDIR}/Zvrkotin saved)
  string(REPLACE "\r\n" "\n" saved "${saved}")
  if(NOT saved STREQUAL wanted)
    message(FATAL_ERROR "${name}: the save file differs from ${name}.saved:\n${saved}")
  endif()
endif()
