# Builds the Windows x64 libraries and programs on Linux with the MinGW-w64 cross compiler (POSIX threads). The
# programs run under Wine, so that CTest runs the tests and examples as it does on Linux.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtimes (libgcc, libstdc++, winpthread) go into each library and program, so that they need
# nothing beside the system's DLLs and each other.
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
# A program's main thread gets the 1 MB of stack that Windows programs get by default, not the cross linker's 2 MB.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--stack,0x100000")

# Every program of the build tree runs in the tree's own Wine prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run ${CMAKE_BINARY_DIR}/wine)
