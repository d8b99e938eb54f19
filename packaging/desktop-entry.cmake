# Writes the menu entry at install time, when the full path of the installed launcher is known:
# it follows `cmake --install --prefix` and a package's /usr alike. Run by the install step with
# ENTRY (the template), OUTPUT (where to write it in the build), BINDIR (where the launcher goes,
# relative to the prefix or absolute) and DATADIR set.
cmake_path(ABSOLUTE_PATH BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE bindir)
set(launcher "${bindir}/zvrkotin-launcher")

# Exec is a command line: a path with blanks or other reserved characters is quoted, with " ` $
# and \ escaped inside the quotes, and % doubled. Both keys are strings, whose \ is written \\.
set(exec "${launcher}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" EXEC "${exec}")
string(REPLACE "\\" "\\\\" TRY_EXEC "${launcher}")

configure_file("${ENTRY}" "${OUTPUT}" @ONLY)
file(INSTALL "${OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/applications")
