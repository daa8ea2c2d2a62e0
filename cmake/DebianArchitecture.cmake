# ORVEX_DEBIAN_ARCHITECTURE: the Debian architecture the build targets (amd64, arm64, ...),
# from the compiler's target triplet, or empty where dpkg-architecture is missing. Without
# it, dpkg-buildflags would give the hardening of the machine that builds, which a cross
# build is not for.
set(ORVEX_DEBIAN_ARCHITECTURE "")
find_program(ORVEX_DPKG_ARCHITECTURE dpkg-architecture)
mark_as_advanced(ORVEX_DPKG_ARCHITECTURE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
  OUTPUT_VARIABLE triplet OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(ORVEX_DPKG_ARCHITECTURE AND NOT failed)
  execute_process(
    COMMAND ${ORVEX_DPKG_ARCHITECTURE} --host-type ${triplet} --query DEB_HOST_ARCH
    OUTPUT_VARIABLE ORVEX_DEBIAN_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-architecture knows no Debian architecture for ${triplet}")
  endif()
endif()
