# Cross-build for 32-bit Windows. Its programs run under Wine only with
# wine32 installed (i386 architecture).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ANIMATOR_WINE_LOADER wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
