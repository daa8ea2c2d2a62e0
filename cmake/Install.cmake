# Installs Orvex as a desktop application (the program, its desktop entry, its
# icons and its AppStream metainfo) and packages it for Debian: `cpack -G DEB`.
include(GNUInstallDirs)

# The application id: the name of the desktop entry, the metainfo and the icon.
set(ORVEX_APP_ID app.orvex.Orvex)

install(TARGETS orvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The printing module, loaded the first time the user prints; the program finds
# it by its place relative to the program (ui/CMakeLists.txt).
install(TARGETS orvex_printing LIBRARY DESTINATION ${ORVEX_PRINT_MODULE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${ORVEX_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${ORVEX_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence travels with every copy, where Debian looks for it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvex RENAME copyright)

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
set(CPACK_PACKAGE_VENDOR "The Orvex developers")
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
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvex developers <developers@orvex.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin is a package of its own; without it the program still
# runs on Wayland desktops, through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Labelled with the architecture its program is built for, also in a cross build.
include(${CMAKE_CURRENT_LIST_DIR}/DebianArchitecture.cmake)
orvex_debian_architecture(ORVEX_DEBIAN_ARCHITECTURE)
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE AND ORVEX_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ORVEX_DEBIAN_ARCHITECTURE})
endif()
include(CPack)
