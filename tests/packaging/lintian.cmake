# check_lintian(<package.deb>): lintian of this release, --pedantic and with the
# informational tags shown, on the package. Any tag fails, an informational or pedantic
# one too: the package has none on Debian 12 or 13, and a new one is to be read.
function(check_lintian deb)
  execute_process(COMMAND lintian --pedantic --display-info --tag-display-limit 0 ${deb}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message(STATUS "lintian --pedantic:\n${report}")
  string(REGEX MATCHALL "(^|\n)[EWIPXCON]: [^\n]+" tags "${report}")
  if(tags OR NOT result EQUAL 0)
    message(FATAL_ERROR "lintian (exit ${result}) on ${deb}:\n${report}")
  endif()
endfunction()
