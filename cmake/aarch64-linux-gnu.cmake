# Cross build for arm64 on a Debian amd64 system with multiarch: the arm64 libraries and
# their -dev packages installed beside the machine's own (dpkg --add-architecture arm64;
# apt-get install qt6-base-dev:arm64 ...), the cross compiler g++-aarch64-linux-gnu, and
# Qt's tools (moc, rcc) of the machine itself (qt6-base-dev-tools). No sysroot: the
# multiarch folders keep the two architectures apart. Programs built here (the tests, and
# gtest_discover_tests listing them) run through qemu-user-static, without binfmt.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
# pkg-config (where a find module asks it) reads the arm64 .pc files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
