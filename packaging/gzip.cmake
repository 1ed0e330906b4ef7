# Compresses INPUT into OUTPUT with gzip -9n: the best compression, and no name or time stamp in
# the header, so that the same file always gives the same bytes, as Debian wants of a package.
# Run as: cmake -DINPUT=... -DOUTPUT=... -P gzip.cmake
execute_process(COMMAND gzip -9nc ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip -9nc ${INPUT} failed with ${status}")
endif()
