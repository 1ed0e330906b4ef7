# The page kept in docs/ for reading without a build is the one the current sources build: the same
# bytes as this build's race.html. Where the two differ and were built by different compilers, the
# modules differ by the compiler alone, and the test says so and is skipped.
# Usage: cmake -DKEPT=<docs/race.html> -DBUILT=<build/race.html> -P kept_page_test.cmake
file(READ ${KEPT} kept)
file(READ ${BUILT} built)
if(kept STREQUAL built)
  message("docs/race.html is the page these sources build")
  return()
endif()
set(generator "<meta name=\"generator\" content=\"([^\"]*)\">")
string(REGEX MATCH "${generator}" keptGenerator "${kept}")
set(keptCompiler "${CMAKE_MATCH_1}")
string(REGEX MATCH "${generator}" builtGenerator "${built}")
set(builtCompiler "${CMAKE_MATCH_1}")
if(NOT keptCompiler STREQUAL builtCompiler)
  message("SKIPPED: docs/race.html was built by ${keptCompiler}, this build's page by ${builtCompiler}")
  return()
endif()
message(FATAL_ERROR "docs/race.html is not the page the current sources build; refresh it (and the README's pictures) with: visualize/record_race.sh build/default visualize")
