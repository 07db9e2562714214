# wardlux_add_subdirectories(dir...) adds each listed folder that has a
# CMakeLists.txt, so a subsystem joins the build by creating its own file.
function(wardlux_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
