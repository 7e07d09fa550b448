# reaching_up.cmake: builds each layer probe (a one-line source that includes a
# header of a layer above its library, written by CMakeLists.txt) and fails
# unless every one of them fails to compile because that header is not there.
#   cmake -DBUILD_DIR=... -DPROBES=target:header;... -P reaching_up.cmake
foreach(probe IN LISTS PROBES)
  string(REPLACE ":" ";" parts "${probe}")
  list(GET parts 0 target)
  list(GET parts 1 header)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "${target}: including ${header} compiled; the layer can see the one above it")
  endif()
  # GCC: "ship/x.h: No such file or directory"; clang: "'ship/x.h' file not found".
  string(REGEX MATCH "${header}'?:? (No such file|file not found)" missing "${out}")
  if(NOT missing)
    message(FATAL_ERROR "${target} failed, but not for want of ${header}:\n${out}")
  endif()
  message(STATUS "${target}: ${header} is out of its sight")
endforeach()
