# Validates the AppStream metainfo with the release's own appstreamcli, strictly: any
# warning or info fails. One allowance: validators older than AppStream 1.0 (Debian 12's
# 0.16) do not know the <developer> element that 1.0 asks for instead of <developer_name>,
# and call it an unknown tag. That tag, and no other unknown one, is let through.
# Arguments: METAINFO.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)

run_step(report appstreamcli validate --no-net --strict --pedantic
  --override=unknown-tag=pedantic ${METAINFO})
string(REGEX MATCHALL "unknown-tag [^\n]*" unknown "${report}")
list(REMOVE_ITEM unknown "unknown-tag developer")
if(unknown)
  message(FATAL_ERROR "Unknown elements in ${METAINFO}: ${unknown}\n${report}")
endif()
message(STATUS "${report}")
