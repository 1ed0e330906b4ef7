# Cross-builds for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu), finding
# the arm64 libraries that dpkg --add-architecture arm64 installs, and runs what it builds under
# qemu-aarch64 (qemu-user): CTest runs each test through CMAKE_CROSSCOMPILING_EMULATOR, and the
# end-to-end tests run the programs through it too.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The arm64 C library that the arm64 packages bring (libc6:arm64) is found in its usual place; the
# cross compiler's own copy, which -L /usr/aarch64-linux-gnu would give, hangs in fork() under
# qemu-user 7.2.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Headers and arm64 libraries from the system's multiarch folders; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Debian package of this build holds arm64 programs.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
