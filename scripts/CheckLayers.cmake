# Fails when a game source includes a header of a layer above its own or of a sibling game.
# usage: cmake -DSOURCE_DIR=src -P scripts/CheckLayers.cmake
#
#   platform <- services <- app (the shell) <- dressup, cathouse <- root
#
# A file belongs to the layer of its top folder under SOURCE_DIR; a quoted include names the
# layer of its own top folder. A top folder missing from this list is an error, so a new layer
# has to be given its place here.
cmake_minimum_required(VERSION 3.25)

set(below_platform platform)
set(below_services platform services)
set(below_app platform services app)
set(below_dressup platform services app dressup)
set(below_cathouse platform services app cathouse)
set(below_root platform services app dressup cathouse root)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "set SOURCE_DIR to the folder of the layers")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
if(NOT files)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
set(errors "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" layer "${file}")
  if(NOT DEFINED below_${layer})
    list(APPEND errors "${file}: the folder \"${layer}\" has no place in the layer order")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(NOT target IN_LIST below_${layer})
      list(APPEND errors "${file}: includes \"${header}\", but ${target} is not below ${layer}")
    endif()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "includes against the layer order:\n  ${text}")
endif()
