# check_lintian(<package.deb>): lintian of this release, --pedantic, on the package. Any
# error or warning fails; so does an informational or pedantic tag that is not one of the
# known ones below, each of which the README explains.
set(lintian_known_tags
)

function(check_lintian deb)
  execute_process(COMMAND lintian --pedantic --display-info --no-tag-display-limit ${deb}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message(STATUS "lintian --pedantic:\n${report}")
  string(REGEX MATCHALL "(^|\n)[EWIPX]: [^\n]+" lines "${report}")
  set(problems)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(REGEX MATCH "^([EWIPX]): [^ ]+: ([^ ]+)" ignored "${line}")
    if(CMAKE_MATCH_1 MATCHES "[EW]" OR NOT CMAKE_MATCH_2 IN_LIST lintian_known_tags)
      list(APPEND problems "${line}")
    endif()
  endforeach()
  if(problems OR (NOT result EQUAL 0 AND NOT lines))
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "lintian (${result}) on ${deb}:\n${problems}\n${report}")
  endif()
endfunction()
