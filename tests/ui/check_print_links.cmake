# The program must not load Qt PrintSupport or libcups at start: neither may be
# among the libraries ldd lists for it. The module lists both, which shows that
# the check sees them where they are.
# Arguments: PROGRAM, MODULE.
cmake_minimum_required(VERSION 3.25)
set(printing_libraries libQt6PrintSupport libcups)
foreach(file IN ITEMS ${PROGRAM} ${MODULE})
  execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ldd ${file} failed")
  endif()
  foreach(library IN LISTS printing_libraries)
    string(FIND "${libraries}" "${library}." at)
    if(file STREQUAL PROGRAM AND NOT at EQUAL -1)
      message(FATAL_ERROR "${PROGRAM} loads ${library} at start:\n${libraries}")
    elseif(file STREQUAL MODULE AND at EQUAL -1)
      message(FATAL_ERROR "${MODULE} does not link ${library}:\n${libraries}")
    endif()
  endforeach()
endforeach()
message(STATUS "${PROGRAM} loads no printing library; ${MODULE} loads ${printing_libraries}")
