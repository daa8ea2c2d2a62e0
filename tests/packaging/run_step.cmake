# run_step(<output variable> <command...>): runs a command and stops the check
# with its output when it fails; otherwise hands back what it printed.
function(run_step output)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command} failed (${result}):\n${out}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()
