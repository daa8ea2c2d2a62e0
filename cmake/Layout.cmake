# The build tree laid out as the installation: programs (the program, the benchmarks, the
# tests) in bin/, the printing module in lib/<multiarch>/orvex/. The program finds the
# module at one place relative to itself, in the build tree as once installed.
include(GNUInstallDirs)

if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  # A program's private modules go to the multiarch folder on Debian, whatever the prefix
  # (GNUInstallDirs gives it for /usr only).
  set(ORVEX_PRINT_MODULE_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/orvex)
else()
  set(ORVEX_PRINT_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/orvex)
endif()

# The module's file as the program names it, relative to the program's folder.
cmake_path(ABSOLUTE_PATH ORVEX_PRINT_MODULE_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
  OUTPUT_VARIABLE module_full_dir)
file(RELATIVE_PATH ORVEX_PRINT_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
  ${module_full_dir}/printing.so)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(ORVEX_PRINT_MODULE_BUILD_DIR ${PROJECT_BINARY_DIR}/${ORVEX_PRINT_MODULE_DIR})
