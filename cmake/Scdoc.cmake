# Converts the scdoc man page source INPUT into the man page OUTPUT with SCDOC.
# The page is written beside OUTPUT first and renamed into place, so a failed
# conversion leaves no half page for the build to take as done.
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}.part"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "scdoc could not convert ${INPUT} (${status})")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
