# Runs PROGRAM, through EMULATOR when it is given, and compares what it prints with the file EXPECTED.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT output STREQUAL expected)
  message(NOTICE "--- expected\n${expected}--- printed\n${output}--- standard error\n${errors}")
  message(FATAL_ERROR "${PROGRAM} did not do as expected (status: ${status})")
endif()
