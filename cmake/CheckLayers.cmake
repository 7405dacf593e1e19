# Fails, naming the file, the line and the include, when a source of a layer
# includes a header of a folder it may not use (the table: cmake/Layers.cmake).
# Run as: cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(folders "")
foreach(row IN LISTS rinkedit_layers)
  string(REGEX MATCHALL "[^ ]+" words "${row}")
  list(POP_FRONT words folder)
  list(APPEND folders ${folder})
  set(allowed_${folder} ${words})
endforeach()

set(refusals "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.h)
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(READ ${SOURCE_DIR}/${source} text)
    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]*[>\"]" includes "${text}")
    foreach(include IN LISTS includes)
      string(STRIP "${include}" include)
      if(include MATCHES "\"([a-z_]+)/[^\"]*\"$")
        set(used ${CMAKE_MATCH_1})
        if(NOT used IN_LIST folders)
          continue()  # tests/ and bench/ helpers are not layers
        endif()
      elseif(include MATCHES "<Q[^>]*>$")
        set(used Qt)
      else()
        continue()  # the standard library, a folder-less header, a library of the system
      endif()
      if(used IN_LIST allowed_${folder})
        continue()
      endif()
      # The line of the include: one more than the line breaks before it.
      string(FIND "${text}" "${include}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX REPLACE "[^\n]" "" breaks "${before}")
      string(LENGTH "${breaks}" line)
      math(EXPR line "${line} + 1")
      list(TRANSFORM allowed_${folder} APPEND "/" OUTPUT_VARIABLE may)
      list(TRANSFORM may REPLACE "^Qt/$" "Qt")
      list(JOIN may ", " may)
      string(APPEND refusals "${source}:${line}: ${include}: ${folder}/ may include ${may} only\n")
    endforeach()
  endforeach()
endforeach()

if(refusals)
  # One line each, as a compiler names a place, unwrapped.
  message(NOTICE "${refusals}")
  message(FATAL_ERROR "includes against the direction of the layers (the table: cmake/Layers.cmake)")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
