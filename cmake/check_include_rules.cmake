# cmake -DSOURCE_DIR=<src> -P check_include_rules.cmake
# Fails on an include that leaves its folder upwards, on the simulator
# anywhere in the product, and on windows.h outside the Win32
# implementations of the platform seams, the toolkit backend and the
# Windows program.
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "[\"<]\\.\\.?/")
      string(APPEND faults "  src/${file}: ${line}  (includes name a layer's folder, never a relative path)\n")
    endif()
    if(line MATCHES "[\"<]sim/")
      string(APPEND faults "  src/${file}: ${line}  (the simulator is a test tool, never part of the product)\n")
    endif()
    if(line MATCHES "<windows\\.h>" AND NOT file MATCHES "^(platform|toolkit|app)/win32/")
      string(APPEND faults "  src/${file}: ${line}  (only the Win32 implementations include windows.h)\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes the layers forbid:\n${faults}")
endif()
