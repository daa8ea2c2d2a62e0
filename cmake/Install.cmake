# Installs Orvex as a desktop application (the program, its desktop entry, its
# icons and its AppStream metainfo) and packages it for Debian: `cpack -G DEB`. On Windows,
# the program with what it needs beside it, and its installer (cmake/Windows.cmake).
include(GNUInstallDirs)

# The application id: the name of the desktop entry, the metainfo and the icon.
set(ORVEX_APP_ID app.orvex.Orvex)

install(TARGETS orvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The printing module, loaded the first time the user prints; the program finds
# it by its place relative to the program (cmake/Layout.cmake).
install(TARGETS orvex_printing LIBRARY DESTINATION ${ORVEX_PRINT_MODULE_DIR})
if(WIN32)
  return()
endif()
# Where the installation is stripped (the package's is), the two lose their .comment
# section too, as Debian's own packages do (dh_strip): it names only the compiler.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:orvex>
                 ${ORVEX_PRINT_MODULE_DIR}/$<TARGET_FILE_NAME:orvex_printing>)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${PROJECT_SOURCE_DIR}/data/${ORVEX_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${ORVEX_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence travels with every copy, where Debian looks for it, in Debian's
# machine-readable copyright format. Made from LICENSE: its paragraphs become the
# indented licence text, blank lines written as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright_holder REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) " "" copyright_holder "${copyright_holder}")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(FIND "${licence_text}" "Permission" start)
string(SUBSTRING "${licence_text}" ${start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n" "\n " licence_text "${licence_text}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Orvex

Files: *
Copyright: ${copyright_holder}
License: Expat
 ${licence_text}
")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvex)

# gzip -9n: compressed as Debian wants its documentation, with no name or time in the
# header, so the same text gives the same file.
function(orvex_gzip source output)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
# The manual page.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/orvex.1)
orvex_gzip(${PROJECT_SOURCE_DIR}/data/orvex.1 ${PROJECT_BINARY_DIR}/orvex.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/orvex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The window's own pictures serve the small sizes and the scalable icon; the
# larger ones in data/icons were rendered once from the same drawing
# (rsvg-convert -w 48 -h 48 ui/icons/orvex.svg -o data/icons/orvex-48.png).
function(orvex_install_icon source size_dir)
  get_filename_component(extension ${source} LAST_EXT)
  install(FILES ${PROJECT_SOURCE_DIR}/${source}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_dir}/apps
    RENAME ${ORVEX_APP_ID}${extension})
endfunction()
orvex_install_icon(ui/icons/orvex-16.png 16x16)
orvex_install_icon(ui/icons/orvex-32.png 32x32)
orvex_install_icon(data/icons/orvex-48.png 48x48)
orvex_install_icon(data/icons/orvex-64.png 64x64)
orvex_install_icon(data/icons/orvex-128.png 128x128)
orvex_install_icon(ui/icons/orvex.svg scalable)

# Debian package. dpkg-shlibdeps names the packages of the libraries the program
# and its printing module link; in Debian 12 these also hold the platform plugins Qt loads at run time
# (xcb, offscreen in libqt6gui6), so no dependency is added by hand. The
# desktop and icon caches are refreshed by the triggers of desktop-file-utils
# and hicolor-icon-theme: no maintainer scripts.
set(CPACK_PACKAGE_NAME orvex)
set(CPACK_PACKAGE_VENDOR ${ORVEX_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop unit converter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Orvex converts a value from one unit to another: pick one of 23 categories\n"
  "(length, weight, temperature, computer memory, speed and more), a source and\n"
  "a target unit from 676 units in all, type a value and convert. Results are\n"
  "shown in the locale's number symbols and can be collected in a list that\n"
  "can be printed and copied from.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The release of Debian that builds the package is part of its version (1.0-1~deb12,
# 1.0-1~deb13), so apt orders the packages of two releases and an upgrade takes the
# newer; each depends on what its release ships.
cmake_host_system_information(RESULT os_id QUERY DISTRIB_ID)
cmake_host_system_information(RESULT os_version QUERY DISTRIB_VERSION_ID)
cmake_host_system_information(RESULT os_codename QUERY DISTRIB_VERSION_CODENAME)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
if(os_id STREQUAL "debian" AND os_version MATCHES "^[0-9]+$")
  string(APPEND CPACK_DEBIAN_PACKAGE_RELEASE "~deb${os_version}")
endif()
if(NOT os_codename)
  set(os_codename unstable)
endif()
set(ORVEX_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvex developers <developers@orvex.invalid>")
# Debian's changelog of the package, in the package only: one entry, for this version.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/changelog.Debian CONTENT
"orvex (${ORVEX_DEB_VERSION}) ${os_codename}; urgency=medium

  * First release.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  Tue, 15 Dec 2026 00:00:00 +0000
")
orvex_gzip(${PROJECT_BINARY_DIR}/changelog.Debian ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvex COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/" "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin is a package of its own; without it the program still
# runs on Wayland desktops, through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Labelled with the architecture its program is built for, also in a cross build.
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE AND ORVEX_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ORVEX_DEBIAN_ARCHITECTURE})
endif()
include(CPack)
