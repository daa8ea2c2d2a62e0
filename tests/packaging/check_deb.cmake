# Checks a binary package built from debian/: its control fields (the version, the
# architecture the build targets, the packages of the libraries the program and its printing
# module link), its contents, and the hardening of its two binaries. lintian reads the whole
# upload (scripts/debian).
# Arguments: DEB (the orvex package), OUT (an empty folder to unpack it in), VERSION,
# APP_ID, MODULEDIR (the module's folder below the prefix), ARCHITECTURE (the Debian
# architecture the build targets), OBJDUMP (the toolchain's, which reads the target's
# binaries).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(expect_field field value)
  run_step(found dpkg-deb --field ${DEB} ${field})
  string(STRIP "${found}" found)
  if(NOT found STREQUAL value)
    message(FATAL_ERROR "${field} is \"${found}\", not \"${value}\"")
  endif()
endfunction()
expect_field(Package orvex)
expect_field(Version ${VERSION})
expect_field(Section utils)
expect_field(Homepage "https://orvex.invalid/")
if(NOT ARCHITECTURE)
  message(FATAL_ERROR "The build found no Debian architecture for its target (dpkg-architecture)")
endif()
expect_field(Architecture ${ARCHITECTURE})

# Each library the program or the module links must come from a package that
# Depends names.
run_step(depends dpkg-deb --field ${DEB} Depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE "[ \n]" "" names "${names}")
string(REPLACE "," ";" names "${names}")
run_step(ignored dpkg-deb --extract ${DEB} ${OUT}/root)
include(${CMAKE_CURRENT_LIST_DIR}/elf_machine.cmake)
foreach(binary usr/bin/orvex usr/${MODULEDIR}/printing.so)
  expect_elf_machine(${OUT}/root/${binary} ${ARCHITECTURE})
endforeach()
set(needed)
foreach(binary usr/bin/orvex usr/${MODULEDIR}/printing.so)
  run_step(headers ${OBJDUMP} --private-headers ${OUT}/root/${binary})
  string(REGEX MATCHALL "NEEDED +[^\n]+" found "${headers}")
  list(APPEND needed ${found})
endforeach()
list(TRANSFORM needed REPLACE "NEEDED +" "")
foreach(library IN LISTS needed)
  run_step(owners dpkg --search "*/${library}")
  string(REGEX MATCHALL "[^\n:]+(:[a-z0-9]+)?: " owners "${owners}")
  list(TRANSFORM owners REPLACE "(:[a-z0-9]+)?: $" "")
  set(named OFF)
  foreach(owner IN LISTS owners)
    if(owner IN_LIST names)
      set(named ON)
    endif()
  endforeach()
  if(NOT named)
    message(FATAL_ERROR "${library} (from ${owners}) is missing in Depends: ${depends}")
  endif()
endforeach()

run_step(contents dpkg-deb --contents ${DEB})
foreach(file usr/bin/orvex usr/${MODULEDIR}/printing.so usr/share/applications/${APP_ID}.desktop
             usr/share/metainfo/${APP_ID}.metainfo.xml usr/share/man/man1/orvex.1.gz
             usr/share/doc/orvex/copyright usr/share/doc/orvex/changelog.Debian.gz)
  string(FIND "${contents}" " ./${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The package lacks /${file}:\n${contents}")
  endif()
endforeach()
# hardening-check of this release, line by line: every protection there ("yes") or not
# called for ("unknown": no function that fortify guards, no frame that stack clash
# protection must probe; a shared library is no PIE). Two lines are left aside: "Branch
# Protection" is arm64's, and "Control flow integrity" no program linked on Debian has,
# as the C library's start files (Scrt1.o, crti.o) carry no IBT/SHSTK mark; the
# release's -fcf-protection is passed all the same (cmake/Hardening.cmake).
foreach(binary usr/bin/orvex usr/${MODULEDIR}/printing.so)
  execute_process(COMMAND hardening-check ${OUT}/root/${binary}
    OUTPUT_VARIABLE report ERROR_VARIABLE report)
  string(REGEX MATCHALL "\n [^:\n]+: no[^\n]*" missing "${report}")
  list(FILTER missing EXCLUDE REGEX "Control flow integrity|Branch Protection|shared library \\(ignored\\)")
  if(missing OR NOT report MATCHES "Stack protected: yes")
    message(FATAL_ERROR "hardening-check: ${binary} lacks:${missing}\n${report}")
  endif()
  message(STATUS "${report}")
endforeach()
message(STATUS "${DEB}: Depends: ${depends}")
