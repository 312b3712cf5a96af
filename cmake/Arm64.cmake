# Builds for 64-bit ARM Linux with the host's Clang, against the libraries that scripts/setup arm64 unpacks into
# build/sysroot-arm64. The tools that run during the build (flatc, python3) are the host's; the tests run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

get_filename_component(BLIMKS_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64 ABSOLUTE)
set(CMAKE_SYSROOT ${BLIMKS_SYSROOT})
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The compiler checks link before Toolchain.cmake picks the linker.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld-19)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld-19)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -fuse-ld=lld-19)

# Programs come from the host, everything that is linked or included from the sysroot.
set(CMAKE_FIND_ROOT_PATH ${BLIMKS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BLIMKS_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${BLIMKS_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${BLIMKS_SYSROOT}/usr/share/pkgconfig)

# ctest, and gtest's listing of the tests, run the programs through qemu, which finds their libraries in the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${BLIMKS_SYSROOT})
