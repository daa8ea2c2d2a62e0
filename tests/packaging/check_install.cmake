# Installs the build into an empty DESTDIR and checks that exactly the files of
# a desktop installation arrive, at their sizes, and that they name each other.
# Arguments: BUILD_DIR, ROOT (the DESTDIR), BINDIR, MODULEDIR, DATADIR and MANDIR
# (full install paths), APP_ID.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)

file(REMOVE_RECURSE ${ROOT})
set(ENV{DESTDIR} ${ROOT})
run_step(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR})

set(program ${BINDIR}/orvex)
set(module ${MODULEDIR}/printing.so)
set(desktop ${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
set(icons ${DATADIR}/icons/hicolor)
set(icon_sizes 16 32 48 64 128)
set(expected ${program} ${module} ${desktop} ${metainfo} ${MANDIR}/man1/orvex.1
  ${icons}/scalable/apps/${APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected ${icons}/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
list(TRANSFORM installed PREPEND /)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
set(problems)
foreach(file IN LISTS missing)
  string(APPEND problems "missing: ${file}\n")
endforeach()
foreach(file IN LISTS unexpected)
  string(APPEND problems "not expected: ${file}\n")
endforeach()
if(problems)
  message(FATAL_ERROR "Installed files differ from a desktop installation:\n${problems}")
endif()

run_step(ignored test -x ${ROOT}${program})

# A PNG's width and height are the two 32-bit numbers at byte 16.
foreach(size IN LISTS icon_sizes)
  set(png ${ROOT}${icons}/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} header HEX OFFSET 16 LIMIT 8)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is ${width}x${height}, not ${size}x${size}")
  endif()
endforeach()

# The desktop entry starts the installed program and shows the installed icon;
# the metainfo names the desktop entry and the program.
function(expect_line file line)
  file(STRINGS ${ROOT}${file} found REGEX "^[ ]*${line}[ ]*$")
  if(NOT found)
    message(FATAL_ERROR "${file} has no line \"${line}\"")
  endif()
endfunction()
get_filename_component(program_name ${program} NAME)
expect_line(${desktop} "Exec=${program_name}")
expect_line(${desktop} "Icon=${APP_ID}")
expect_line(${metainfo} "<id>${APP_ID}</id>")
expect_line(${metainfo} "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
expect_line(${metainfo} "<binary>${program_name}</binary>")
message(STATUS "Installed into ${ROOT}: ${expected}")
