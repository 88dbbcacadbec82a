# What both Windows cross-builds share, with Debian's mingw-w64 (posix
# threads flavour). The including file sets CMAKE_SYSTEM_PROCESSOR and the
# Wine loader that runs its tests.
set(CMAKE_SYSTEM_NAME Windows)

set(TOOLCHAIN_PREFIX ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${TOOLCHAIN_PREFIX}-g++-posix ${TOOLCHAIN_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TOOLCHAIN_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Tests of the Windows build run under Wine (Debian keeps it out of PATH).
find_program(ANIMATOR_WINE NAMES ${ANIMATOR_WINE_LOADER} HINTS /usr/lib/wine)
if(ANIMATOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ANIMATOR_WINE})
endif()
