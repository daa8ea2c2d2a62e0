# The build tree laid out as the installation: programs (the program, the benchmarks, the
# tests) in bin/, the printing module in lib/<multiarch>/orvex/ on Debian; on Windows all
# of it in one folder, bin/ in the build tree and the installation's own folder (Program
# Files\Orvex) once installed, with Qt's libraries beside it. The program finds the module
# at one place relative to itself, in the build tree as once installed.
if(WIN32)
  set(CMAKE_INSTALL_BINDIR .)
endif()
include(GNUInstallDirs)

if(WIN32)
  set(ORVEX_PRINT_MODULE_DIR ${CMAKE_INSTALL_BINDIR})
elseif(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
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
  ${module_full_dir}/printing${CMAKE_SHARED_MODULE_SUFFIX})

# Where the installation's layout begins in the build tree.
set(stage ${PROJECT_BINARY_DIR})
if(WIN32)
  set(stage ${PROJECT_BINARY_DIR}/bin)
endif()
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY ${stage} NORMALIZE
  OUTPUT_VARIABLE CMAKE_RUNTIME_OUTPUT_DIRECTORY)
cmake_path(ABSOLUTE_PATH ORVEX_PRINT_MODULE_DIR BASE_DIRECTORY ${stage} NORMALIZE
  OUTPUT_VARIABLE ORVEX_PRINT_MODULE_BUILD_DIR)
