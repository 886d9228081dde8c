# Cross-compiles for 64-bit Windows with Debian's mingw-w64, from Linux:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# The POSIX-threads flavour of the compilers, whose C++ runtime has std::thread
# and friends. Programs (the resource compiler, strip) come from the host;
# headers and libraries only from the mingw-w64 tree and the prefixes that a
# build adds to CMAKE_FIND_ROOT_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CV_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
