# Makes race.html, a page that needs nothing beside it: race.html.in with the style, the script's parts,
# the WebAssembly module built with SIMD and without (each as hexadecimal), the sample numbers file, and the source of each sort
# and of its step's textbook form, as they stand in the project, put in its place.
# Usage: cmake -DSOURCE_DIR=<project> -DMODULE=<race-module.wasm> -DSIMD_MODULE=<its SIMD build>
#   -DSCRIPT_PARTS=<first.js,second.js,...> -DWASM_COMPILER=<its compiler's name and version>
#   -DPAGE=<race.html> -P make_race_page.cmake

# The text of the function in `file` that starts with the line `opening` and ends at the first
# line holding only "}", escaped for HTML.
function(read_function file opening result)
  file(READ ${SOURCE_DIR}/${file} text)
  string(FIND "${text}" "${opening}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "make_race_page: no '${opening}' in ${file}")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n}\n" end)
  string(FIND "${text}" "\n};\n" structEnd)
  if(NOT structEnd EQUAL -1 AND (end EQUAL -1 OR structEnd LESS end))
    math(EXPR end "${structEnd} + 3")
  else()
    math(EXPR end "${end} + 2")
  endif()
  string(SUBSTRING "${text}" 0 ${end} text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

read_function(bubble_sort/bubble_sort.h "template <typename BubbleUp>" BUBBLE_SORT_SOURCE)
read_function(merge_sort/merge_sort.h "template <typename Merge>" MERGE_SORT_SOURCE)
read_function(quick_sort/quick_sort.h "template <typename Split>" QUICK_SORT_SOURCE)
read_function(bubble_sort/textbook_bubble_up.h "struct TextbookBubbleUp {" BUBBLE_STEP_SOURCE)
read_function(merge_sort/textbook_merge.h "struct TextbookMerge {" MERGE_STEP_SOURCE)
read_function(quick_sort/textbook_split.h "struct TextbookSplit {" QUICK_STEP_SOURCE)

file(READ ${SOURCE_DIR}/visualize/race.css RACE_STYLE)
# The page's script: its parts, in the order given, inside one strict function of their own, whose
# scope they share.
set(RACE_SCRIPT "\"use strict\";\n(() => {\n")
string(REPLACE "," ";" scriptParts "${SCRIPT_PARTS}")
foreach(part ${scriptParts})
  file(READ ${SOURCE_DIR}/visualize/${part} text)
  string(APPEND RACE_SCRIPT "${text}\n")
endforeach()
string(APPEND RACE_SCRIPT "})();")
file(READ ${SOURCE_DIR}/bubble_sort/numbers.txt SAMPLE_NUMBERS)
file(READ ${MODULE} RACE_MODULE_HEX HEX)
file(READ ${SIMD_MODULE} RACE_SIMD_MODULE_HEX HEX)
configure_file(${SOURCE_DIR}/visualize/race.html.in ${PAGE} @ONLY)
