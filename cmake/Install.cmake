# Installs Orvex as a desktop application: the program, its printing module, its desktop
# entry, its icons, its AppStream metainfo and its manual page. The Debian package is built
# from debian/ by dpkg-buildpackage, which installs through these rules. On Windows, the
# program with what it needs beside it, and its installer (cmake/Windows.cmake).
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
# The manual page, as written: a package compresses it (dh_compress).
install(FILES ${PROJECT_SOURCE_DIR}/data/orvex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
