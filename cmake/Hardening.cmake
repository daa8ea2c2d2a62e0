# Hardening, in every build but Debug (fortify needs optimisation), with GCC;
# -DORVEX_HARDENING=OFF leaves it out.
#
# On Debian, what `dpkg-buildflags` of the release that builds adds with hardening=+all (on
# Debian 12 PIE, stack protector, fortify, format checks, relro and bindnow; on 13 also
# stack clash and control-flow protection), taken as the difference from hardening=-all so
# that no other flag of its (-O2, -g, path maps) comes along; the flags of the architecture
# the build targets, which a cross build is not run on (control-flow protection is x86's,
# branch protection arm64's). On Windows, what MinGW-w64 offers of the same.
option(ORVEX_HARDENING "Build hardened (Debian: dpkg-buildflags hardening=+all)" ON)
set(optimised $<NOT:$<CONFIG:Debug>>)
if(WIN32)
  if(ORVEX_HARDENING AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Address space layout randomisation (64-bit, with high entropy) and no execution of
    # data, marked in the program's header; fortify and the stack protector need MinGW's
    # libssp, which the stack protector's flag links.
    add_compile_options("$<${optimised}:-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-Wformat;-Werror=format-security>")
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va
      "$<${optimised}:-fstack-protector-strong>")
    message(STATUS "Hardening for Windows, in all but Debug builds: ASLR (high entropy), DEP, "
      "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
  endif()
  return()
endif()

find_program(ORVEX_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(ORVEX_DPKG_BUILDFLAGS)
set(ORVEX_HARDENING_HOST "")
if(ORVEX_DEBIAN_ARCHITECTURE)
  set(ORVEX_HARDENING_HOST DEB_HOST_ARCH=${ORVEX_DEBIAN_ARCHITECTURE})
endif()

# orvex_buildflags(<kind> <features> <output list>): `dpkg-buildflags --get <kind>`.
function(orvex_buildflags kind features output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ORVEX_HARDENING_HOST} DEB_BUILD_MAINT_OPTIONS=hardening=${features}
            ${ORVEX_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${output} ${flags} PARENT_SCOPE)
endfunction()

# orvex_hardening(<kind> <output list>): the flags of that kind that hardening adds.
function(orvex_hardening kind output)
  orvex_buildflags(${kind} +all hardened)
  orvex_buildflags(${kind} -all plain)
  list(REMOVE_ITEM hardened ${plain})
  set(${output} ${hardened} PARENT_SCOPE)
endfunction()

if(ORVEX_HARDENING AND ORVEX_DPKG_BUILDFLAGS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  orvex_hardening(CPPFLAGS cppflags)
  orvex_hardening(CXXFLAGS cxxflags)
  orvex_hardening(LDFLAGS ldflags)
  add_compile_options("$<${optimised}:${cppflags};${cxxflags}>")
  add_link_options("$<${optimised}:${ldflags}>")
  list(JOIN cppflags " " shown)
  list(JOIN cxxflags " " compile)
  list(JOIN ldflags " " link)
  message(STATUS "Hardening of dpkg-buildflags, in all but Debug builds: ${shown} ${compile} ${link}")
endif()
