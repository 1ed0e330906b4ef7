# Renders the manual page PAGE with GROFF as a terminal shows it and checks that it sets the
# program's exact messages, each on one line, with single blanks (not stretched by the
# justification), and that it tells what a closed pipe does (the program ends by SIGPIPE unless
# that is ignored).
# Run by CTest as: cmake -DGROFF=... -DPAGE=... -P manual_page_test.cmake
get_filename_component(program ${PAGE} NAME_WE)
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${PAGE}
  OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "groff failed with ${status} on ${PAGE}")
endif()
set(messages "${program}: could not write the listing to standard output")
if(program STREQUAL "bubble-sort")
  list(APPEND messages "Can't open file.")
endif()
foreach(message IN LISTS messages)
  string(FIND "${text}" "${message}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not set \"${message}\" as the program prints it:\n${text}")
  endif()
endforeach()
string(FIND "${text}" "SIGPIPE" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${PAGE} does not say what a closed pipe does (SIGPIPE):\n${text}")
endif()
