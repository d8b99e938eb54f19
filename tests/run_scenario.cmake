# Runs one scenario: SCRIPT through DRIVER in a fresh WORKDIR, and compares what it printed with
# the .expected file beside it. Optional files beside the script:
#   NAME.expected  what the script prints (without it, the script must print nothing: its checks
#                  are all expect lines)
#   NAME.save      the save file "Zvrkotin" to start from (LF line ends, written with CR LF);
#                  without it the game starts from an empty save file
#   NAME.exit      the expected exit status (default 0)
#   NAME.saved     the save file expected at the end (compared with LF line ends)
#   NAME.nosave    start without any save file
#   NAME.locale    run under the C library locale it names (LC_ALL), made for the run when the
#                  system has not got it
# A failure is told on lines of their own, then in one closing line.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})

function(fail details summary)
  message(NOTICE "${details}")
  message(FATAL_ERROR "${name}: ${summary}")
endfunction()

if(EXISTS ${dir}/${name}.save)
  file(READ ${dir}/${name}.save save)
  string(REPLACE "\n" "\r\n" save "${save}")
  file(WRITE ${WORKDIR}/Zvrkotin "${save}")
elseif(NOT EXISTS ${dir}/${name}.nosave)
  file(WRITE ${WORKDIR}/Zvrkotin "")
endif()

if(EXISTS ${dir}/${name}.locale)
  # The locale is compiled into the work directory from the C library's own definitions (Debian's
  # locales package), so the test needs no change to the system.
  file(STRINGS ${dir}/${name}.locale locale LIMIT_COUNT 1)
  string(REGEX MATCH "^[^.]+" source "${locale}")
  string(REGEX MATCH "[^.]+$" charmap "${locale}")
  file(MAKE_DIRECTORY ${WORKDIR}/locale)
  execute_process(COMMAND localedef -i ${source} -f ${charmap} ${WORKDIR}/locale/${locale}
    RESULT_VARIABLE made OUTPUT_VARIABLE made_output ERROR_VARIABLE made_output)
  if(NOT EXISTS ${WORKDIR}/locale/${locale}/LC_NUMERIC)
    fail("localedef -i ${source} -f ${charmap}: ${made}\n${made_output}"
      "cannot make the locale ${locale}: install the locales package (scripts/install-deps.sh test)")
  endif()
  set(ENV{LOCPATH} ${WORKDIR}/locale)
  set(ENV{LC_ALL} ${locale})
endif()

execute_process(COMMAND ${DRIVER} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)

# Messages that name the game's directory show it as <dir>, whatever the build directory is.
string(REPLACE "${WORKDIR}" "<dir>" output "${output}")

set(expected_status 0)
if(EXISTS ${dir}/${name}.exit)
  file(STRINGS ${dir}/${name}.exit expected_status LIMIT_COUNT 1)
endif()

# A value that an expect line did not find: the script's own line, in the form editors follow.
if(status EQUAL 3 AND NOT expected_status EQUAL 3
    AND output MATCHES "line ([0-9]+): ([^\n]*)\n$")
  fail("${SCRIPT}:${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}"
    "an expectation failed at line ${CMAKE_MATCH_1} of ${name}.script")
endif()

set(expected "")
if(EXISTS ${dir}/${name}.expected)
  file(READ ${dir}/${name}.expected expected)
endif()
if(NOT output STREQUAL expected)
  file(WRITE ${WORKDIR}/expected "${expected}")
  file(WRITE ${WORKDIR}/actual "${output}")
  execute_process(COMMAND diff -u --label ${name}.expected --label printed
    ${WORKDIR}/expected ${WORKDIR}/actual OUTPUT_VARIABLE diff)
  fail("${diff}${errors}" "the output differs from ${name}.expected")
endif()
if(NOT status EQUAL expected_status)
  fail("${errors}" "exit status ${status}, expected ${expected_status}")
endif()
if(EXISTS ${dir}/${name}.saved)
  file(READ ${dir}/${name}.saved wanted)
  file(READ ${WORKDIR}/Zvrkotin saved)
  string(REPLACE "\r\n" "\n" saved "${saved}")
  if(NOT saved STREQUAL wanted)
    fail("${saved}" "the save file differs from ${name}.saved")
  endif()
endif()
