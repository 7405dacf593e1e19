# Writes INPUT as the text file OUTPUT for Windows: CR LF line ends, so that
# every editor there shows its lines. With GROFF, INPUT is a man page and is
# rendered first as plain ASCII text (no bold or underline by overstriking).
if(GROFF)
  execute_process(COMMAND "${GROFF}" -man -Tascii -P-cbou -rLL=78n "${INPUT}"
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "groff could not render ${INPUT} (${status})")
  endif()
  # No blank lines under the header line, as man shows the page.
  string(REGEX REPLACE "^([^\n]*\n)\n+" "\\1\n" text "${text}")
else()
  file(READ "${INPUT}" text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
