# The product's layers, one library each. A library sees only the folders of
# its own layer and of the layers it links, so an include the layers forbid
# does not compile:
#
#   text  <-  platform  <-  toolkit  <-  automation, animation  <-  ui/chrome  <-  ui  <-  app
#   skin  <-  app
#
# Every library's include root is a folder of its own in the build tree (its
# "view") holding links to its own source folders only; what it links adds
# the views of the layers below.

set(ANIMATOR_VIEWS_DIR ${CMAKE_BINARY_DIR}/layer-views)

# animator_layer(NAME FOLDERS folder... [SOURCES file...] [LINKS target...])
# FOLDERS are paths under src/ ("ui/chrome") that the view shows under the
# same path. Without SOURCES the layer is header-only.
function(animator_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;SOURCES;LINKS")
  set(view ${ANIMATOR_VIEWS_DIR}/${name})
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${view}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endif()
  endforeach()
  if(LAYER_SOURCES)
    add_library(${name} STATIC ${LAYER_SOURCES})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
    add_dependencies(${name} animator_include_rules)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${LAYER_LINKS})
  endif()
endfunction()

# What the views cannot stop: a path that climbs out of its folder
# ("../ui/..."), and windows.h above the platform code. Checked at every
# build in which a source of the product changed.
file(GLOB_RECURSE ANIMATOR_PRODUCT_FILES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
set(ANIMATOR_INCLUDE_RULES_STAMP ${CMAKE_BINARY_DIR}/include-rules.stamp)
add_custom_command(
  OUTPUT ${ANIMATOR_INCLUDE_RULES_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/check_include_rules.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${ANIMATOR_INCLUDE_RULES_STAMP}
  DEPENDS ${ANIMATOR_PRODUCT_FILES} ${PROJECT_SOURCE_DIR}/cmake/check_include_rules.cmake
  COMMENT "Checking the product's include rules"
  VERBATIM)
add_custom_target(animator_include_rules DEPENDS ${ANIMATOR_INCLUDE_RULES_STAMP})
