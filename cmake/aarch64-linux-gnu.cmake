# Cross compilation for 64-bit ARM Linux with Debian's aarch64 toolchain,
# where char is unsigned unless the build says otherwise. The tests start the
# programs under user-mode emulation, with the toolchain's C library.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

find_program(AARCH64_CXX aarch64-linux-gnu-g++)
find_program(QEMU_AARCH64 qemu-aarch64)
if(NOT AARCH64_CXX)
    message(FATAL_ERROR "aarch64-linux-gnu-g++ not found (Debian package g++-aarch64-linux-gnu)")
endif()
if(NOT QEMU_AARCH64)
    message(FATAL_ERROR "qemu-aarch64 not found (Debian package qemu-user)")
endif()
set(CMAKE_CXX_COMPILER "${AARCH64_CXX}")
set(CMAKE_CROSSCOMPILING_EMULATOR "${QEMU_AARCH64};-L;${CMAKE_FIND_ROOT_PATH}")
