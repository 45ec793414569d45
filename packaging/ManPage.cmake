# Writes a section 1 manual page for a command-line tool from its --help text.
#
#   cmake -DTOOL=<program> -DNAME=<name> -DSUMMARY=<one line> -DSYNOPSIS=<arguments>
#         -DVERSION=<version> -DOUT=<file.1> -P ManPage.cmake
#
# The help text becomes the DESCRIPTION as preformatted lines; the characters
# troff gives a meaning of its own (backslash, a leading dot or quote, the
# hyphen of an option) are escaped so the page reads as the help does.

foreach(var TOOL NAME SUMMARY VERSION OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TOOL} --help
  OUTPUT_VARIABLE help
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${TOOL} --help failed (${status})")
endif()

function(troff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

troff_escape("${NAME}" name_escaped)
troff_escape("${SUMMARY}" summary_escaped)
troff_escape("${SYNOPSIS}" synopsis_escaped)
string(TOUPPER "${name_escaped}" title)

# The help names the tool by the path it was started with; the page by its name.
string(REPLACE "${TOOL}" "${NAME}" help "${help}")

# One help line at a time: a line that starts with "." or "'" would be read
# as a request, and "\&" in front keeps it text.
string(REGEX REPLACE "\n+$" "" help "${help}")
string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" help_lines "${help}")
set(description "")
foreach(line IN LISTS help_lines)
  troff_escape("${line}" line)
  if(line MATCHES "^[.']")
    set(line "\\&${line}")
  endif()
  string(APPEND description "${line}\n")
endforeach()
string(REPLACE "\\;" ";" description "${description}")

file(WRITE "${OUT}"
".TH ${title} 1 \"\" \"Kestrune ${VERSION}\" \"User Commands\"
.SH NAME
${name_escaped} \\- ${summary_escaped}
.SH SYNOPSIS
.B ${name_escaped}
${synopsis_escaped}
.SH DESCRIPTION
.nf
${description}.fi
.SH SEE ALSO
.BR kestrune (1)
")
