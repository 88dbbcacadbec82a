# The skin tool's files. Included by the native build (the tool and its
# test) and by the Windows build, which compiles the tool with the build
# machine's own compiler and runs it to make the resources. The drawing
# itself is the program's (src/skin): it draws the same pictures at run time
# at other screen resolutions.
set(SKIN_TOOL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SKIN_DRAWING_DIR ${CMAKE_CURRENT_LIST_DIR}/../../src/skin)
set(SKIN_PICTURES_SOURCES
  ${SKIN_TOOL_DIR}/image_files.cpp
  ${SKIN_TOOL_DIR}/packing.cpp
  ${SKIN_DRAWING_DIR}/pixel_font.cpp
  ${SKIN_DRAWING_DIR}/skin_pictures.cpp)
set(SKIN_PICTURES_HEADERS
  ${SKIN_TOOL_DIR}/image_files.h
  ${SKIN_TOOL_DIR}/packing.h
  ${SKIN_DRAWING_DIR}/pixel_font.h
  ${SKIN_DRAWING_DIR}/raster.h
  ${SKIN_DRAWING_DIR}/skin_pictures.h)
set(SKIN_TOOL_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/../../src)
set(SKIN_TOOL_MAIN ${SKIN_TOOL_DIR}/skin_tool.cpp)
# What the tool writes, named as animator.rc expects them: each picture
# packed for the program, and as a plain BMP file to check the program's
# unpacked pictures against.
set(SKIN_TOOL_OUTPUTS
  main_title.bmp main_body.bmp
  format_title.bmp format_body.bmp
  editor_title.bmp editor_body.bmp
  main_title.packed main_body.packed
  format_title.packed format_body.packed
  editor_title.packed editor_body.packed
  animator.ico)
