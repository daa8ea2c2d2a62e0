# Orvex on Windows, included after the program and the tests: what the program needs beside
# it to run on a machine with nothing else installed, in the build tree (so the tests run
# under Wine) and in the installation, and the installer (`cpack -G NSIS`, Debian's nsis):
# orvex-<version>-win64.exe.

# The DLLs of MinGW's runtime that the program, the module and Qt link: C++, GCC's unwinder,
# the POSIX threads of the posix-thread compilers, and the stack protector's.
set(ORVEX_WINDOWS_RUNTIME "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND ORVEX_WINDOWS_RUNTIME ${path})
endforeach()

# Into bin/ of the build tree, where the program and the tests are.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(orvex_windows_runtime ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORVEX_WINDOWS_RUNTIME} ${bin}
  COMMENT "MinGW's DLLs beside the programs"
  VERBATIM)
if(NOT ORVEX_BUILD_UI)
  return()
endif()

# Qt's libraries, and the plugins Qt loads from folders beside them: the Windows platform
# and the style of today's Windows. PrintSupport serves the printing module.
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(qt_platforms Qt6::QWindowsIntegrationPlugin)
# Qt 6.7 and later hold the style of today's Windows in one plugin with Windows 11's.
if(TARGET Qt6::QModernWindowsStylePlugin)
  set(qt_styles Qt6::QModernWindowsStylePlugin)
else()
  set(qt_styles Qt6::QWindowsVistaStylePlugin)
endif()
# The tests also run offscreen, and link Qt Test; neither is installed.
set(qt_test_libraries "")
set(qt_test_platforms "")
if(ORVEX_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  set(qt_test_libraries Qt6::Test)
  set(qt_test_platforms Qt6::QOffscreenIntegrationPlugin)
endif()

# $<TARGET_FILE:...> of each target in the list.
function(orvex_target_files output)
  set(files "")
  foreach(target IN LISTS ARGN)
    list(APPEND files $<TARGET_FILE:${target}>)
  endforeach()
  set(${output} ${files} PARENT_SCOPE)
endfunction()
orvex_target_files(libraries ${qt_libraries} ${qt_test_libraries})
orvex_target_files(platforms ${qt_platforms} ${qt_test_platforms})
orvex_target_files(styles ${qt_styles})

add_custom_target(orvex_windows_qt ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${libraries} ${bin}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platforms} ${bin}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${styles} ${bin}/styles
  COMMENT "Qt's DLLs and plugins beside the programs"
  VERBATIM)

# Into the installation's folder, without what only the tests use.
orvex_target_files(libraries ${qt_libraries})
orvex_target_files(platforms ${qt_platforms})
install(FILES ${ORVEX_WINDOWS_RUNTIME} ${libraries} DESTINATION ${CMAKE_INSTALL_BINDIR})
# MinGW's DLLs come with their debugging information (libstdc++ is 23 MB with it, 2 MB
# without); where the installation is stripped (the packages' is), they lose it too.
set(runtime_names "")
foreach(dll IN LISTS ORVEX_WINDOWS_RUNTIME)
  get_filename_component(name ${dll} NAME)
  list(APPEND runtime_names ${name})
endforeach()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll ${runtime_names})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${dll}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${platforms} DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${styles} DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME LICENSE.txt)

# The installer and the portable zip (`cpack`, both): the installer from the project's own
# script (cmake/windows/NSIS.template.in), per user by default and per machine on request;
# the zip, the same files in one folder that runs from anywhere.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows/CPackProject.cmake)
# Values reach the installer's script as written here (registry paths hold backslashes).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Orvex)
set(CPACK_PACKAGE_VENDOR ${ORVEX_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop unit converter")
set(CPACK_PACKAGE_FILE_NAME orvex-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/orvex.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/orvex.ico)
set(CPACK_STRIP_FILES ON)
# The four numbers of the installer's version resource.
set(CPACK_ORVEX_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
# Signed where scripts/windows-sign is given a certificate: the program and its module once
# staged (both packages hold them signed), the installer and its uninstaller as makensis
# writes them.
set(CPACK_ORVEX_SIGN ${PROJECT_SOURCE_DIR}/scripts/windows-sign)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/windows/SignStaged.cmake)
include(CPack)
