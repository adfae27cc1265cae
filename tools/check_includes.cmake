# Holds every #include "dir/file" of src/ to the layer table that the build
# declares (TABLE, written by CMakeLists.txt): a file may include its own
# layer's files and those of the layers its layer links, transitively, and
# the headers its layer lists as allowed exceptions. A header-only upward
# dependency builds and links; this is what catches it.
#
# A file's layer: the layer whose folder holds it.
include(${TABLE})

set(problems "")

foreach(layer IN LISTS LAYERS)
  foreach(dir IN LISTS LAYER_${layer}_DIRS)
    if(DEFINED FOLDER_OWNER_${dir})
      list(APPEND problems "${dir}: in two layers, ${FOLDER_OWNER_${dir}} and ${layer}")
    endif()
    set(FOLDER_OWNER_${dir} ${layer})
  endforeach()
endforeach()

file(GLOB_RECURSE all_files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
list(SORT all_files)
foreach(f IN LISTS all_files)
  get_filename_component(dir ${f} DIRECTORY)
  if(DEFINED FOLDER_OWNER_${dir})
    set(OWNER_${f} ${FOLDER_OWNER_${dir}})
  else()
    list(APPEND problems "${f}: in no layer of the table")
  endif()
endforeach()

# What each layer links, itself included, following every link.
foreach(layer IN LISTS LAYERS)
  set(reach ${layer})
  set(todo ${layer})
  while(todo)
    list(POP_FRONT todo next)
    foreach(link IN LISTS LAYER_${next}_LINKS)
      list(FIND LAYERS ${link} known)
      list(FIND reach ${link} seen)
      if(known GREATER -1 AND seen EQUAL -1)
        list(APPEND reach ${link})
        list(APPEND todo ${link})
      endif()
    endforeach()
  endwhile()
  set(REACH_${layer} ${reach})
endforeach()

set(used_exceptions "")
foreach(f IN LISTS all_files)
  if(NOT DEFINED OWNER_${f})
    continue()
  endif()
  set(layer ${OWNER_${f}})
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
    if(NOT EXISTS ${ROOT}/src/${included} OR NOT DEFINED OWNER_src/${included})
      continue()   # not a file of src/: the compiler judges that
    endif()
    set(owner ${OWNER_src/${included}})
    list(FIND REACH_${layer} ${owner} reached)
    list(FIND LAYER_${layer}_ALLOW_INCLUDES ${included} allowed)
    if(allowed GREATER -1)
      list(APPEND used_exceptions "${layer}:${included}")
    elseif(reached EQUAL -1)
      list(APPEND problems "${f} (${layer}): includes \"${included}\" of ${owner}, which ${layer} does not link")
    endif()
  endforeach()
endforeach()

# An exception that nothing needs any more goes from the table.
foreach(layer IN LISTS LAYERS)
  foreach(included IN LISTS LAYER_${layer}_ALLOW_INCLUDES)
    list(FIND used_exceptions "${layer}:${included}" used)
    if(used EQUAL -1)
      list(APPEND problems "${layer}: allowed to include \"${included}\", which none of its files includes any more")
    endif()
  endforeach()
endforeach()

if(problems)
  list(REMOVE_DUPLICATES problems)
  string(REPLACE ";" "\n  " problems "${problems}")
  message(FATAL_ERROR "includes that break the layer table (CMakeLists.txt, pelmora_layer):\n  ${problems}")
endif()
list(LENGTH all_files count)
message(STATUS "${count} files of src/ include only what their layers link")
