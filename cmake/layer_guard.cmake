# The core's folders are layers, each depending only on those below it (the order is in
# src/core/LAYERS). This reads every quoted include of every source under CORE_DIR and fails,
# naming the file, the line and both layers, on one that reaches a higher layer or a folder
# that is not a layer. Run as a script:
#   cmake -DCORE_DIR=<src/core> [-DLAYERS=<file>] -P cmake/layer_guard.cmake
# With -DPLANT_INTO=<dir> it first copies CORE_DIR to <dir> and adds an upward include to
# raceday/race_day.h there, so a test can show that the check refuses it.
if(NOT CORE_DIR)
  message(FATAL_ERROR "layer guard: CORE_DIR is not set")
endif()
get_filename_component(CORE_DIR "${CORE_DIR}" ABSOLUTE)
if(NOT LAYERS)
  set(LAYERS "${CORE_DIR}/LAYERS")
endif()

if(PLANT_INTO)
  file(REMOVE_RECURSE "${PLANT_INTO}")
  file(COPY "${CORE_DIR}/" DESTINATION "${PLANT_INTO}")
  file(READ "${PLANT_INTO}/raceday/race_day.h" planted)
  string(REPLACE "#pragma once\n" "#pragma once\n#include \"app/app_shell.h\"\n" planted
                 "${planted}")
  file(WRITE "${PLANT_INTO}/raceday/race_day.h" "${planted}")
  set(LAYERS "${PLANT_INTO}/LAYERS")
  set(CORE_DIR "${PLANT_INTO}")
endif()

# The layers in order; a folder's rank is its place in the list.
file(STRINGS "${LAYERS}" layerLines)
set(layers "")
foreach(line IN LISTS layerLines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  list(APPEND layers "${line}")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${CORE_DIR}" "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
list(SORT sources)
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  list(FIND layers "${folder}" rank)
  if(rank EQUAL -1)
    string(APPEND faults "src/core/${source}: the folder ${folder} is not a layer\n")
    continue()
  endif()
  file(READ "${CORE_DIR}/${source}" text)
  # One list element per line, empty lines kept, so an element's place is its line number.
  # Semicolons and brackets would split or join elements, so they go first.
  string(REGEX REPLACE "[][;]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    if(NOT target MATCHES "/")
      continue()  # a file of the same folder
    endif()
    string(REGEX MATCH "^[^/]+" targetFolder "${target}")
    list(FIND layers "${targetFolder}" targetRank)
    if(targetRank EQUAL -1)
      string(APPEND faults "src/core/${source}:${number}: includes ${target}, "
                           "and ${targetFolder} is not a layer\n")
    elseif(targetRank GREATER rank)
      math(EXPR shownRank "${rank} + 1")  # counted from 1 at the bottom, as LAYERS reads
      math(EXPR shownTargetRank "${targetRank} + 1")
      string(APPEND faults "src/core/${source}:${number}: includes ${target}: ${folder} "
                           "(layer ${shownRank}) may not include from ${targetFolder} "
                           "(layer ${shownTargetRank}), which lies above it\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The core's layers are broken:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "layer guard: ${count} files keep to the layers ${layers}")
