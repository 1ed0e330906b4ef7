# Builds the Debian package of the build in BUILD_DIR into OUTPUT_DIR and checks, with
# dpkg-deb -c, that it holds the programs, their manual pages, the documentation and the example,
# and, where LINTIAN names lintian, that lintian finds no error and no warning in it.
# Run by CTest as: cmake -DBUILD_DIR=... -DOUTPUT_DIR=... [-DLINTIAN=...] -P package_test.cmake
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed with ${status}:\n${log}")
endif()
file(GLOB packages ${OUTPUT_DIR}/comparison-sorts_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one comparison-sorts_*.deb in ${OUTPUT_DIR}, found ${count}")
endif()
execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE contents RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed with ${status}")
endif()
set(expected)
foreach(file README.md docs/performance.md visualize/sort_steps.png
    examples/numbers.txt copyright changelog.gz)
  list(APPEND expected ./usr/share/doc/comparison-sorts/${file})
endforeach()
foreach(program merge-sort quick-sort bubble-sort)
  list(APPEND expected ./usr/bin/${program} ./usr/share/man/man1/${program}.1.gz)
endforeach()
foreach(path IN LISTS expected)
  string(FIND "${contents}" " ${path}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the package does not hold ${path}:\n${contents}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -f ${packages} Package Version Maintainer
  OUTPUT_VARIABLE fields)
message(STATUS "${fields}")
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE tags)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings:\n${tags}")
  endif()
endif()
file(REMOVE_RECURSE ${OUTPUT_DIR})
