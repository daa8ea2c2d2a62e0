# Cross build for 64-bit Windows on Debian, with Debian's MinGW-w64 (the posix-thread
# compilers of g++-mingw-w64-x86-64-posix, which std::thread and Qt need). Used for Qt
# itself (scripts/windows-qt) and for Orvex (the windows preset).
#
# Qt's tools (moc, rcc, uic) are those of the machine's own Qt of the same version
# (qt6-base-dev-tools), found through QT_HOST_PATH; the Windows Qt is found through
# ORVEX_QT_WINDOWS, the folder it is installed in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers, libraries and CMake packages from the MinGW tree and the Windows Qt only, never
# the machine's own; programs (the Qt host tools) from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(ORVEX_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ORVEX_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${ORVEX_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host Qt: the same release's qt6-base-dev, in the machine's multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "The Qt whose tools the cross build runs")
if(NOT QT_HOST_PATH_CMAKE_DIR)
  execute_process(COMMAND dpkg-architecture --query DEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake CACHE PATH "The host Qt's CMake packages")
endif()
# try_compile's projects see the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVEX_QT_WINDOWS)
