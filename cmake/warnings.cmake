# Every target of ours gets the same warning set through wardlux_options.
add_library(wardlux_options INTERFACE)
target_include_directories(wardlux_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(wardlux_options INTERFACE -Wall -Wextra)
if(WARDLUX_WERROR)
  target_compile_options(wardlux_options INTERFACE -Werror)
endif()
if(WARDLUX_SANITIZE)
  target_compile_options(wardlux_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(wardlux_options INTERFACE -fsanitize=address,undefined)
endif()

# wardlux_library(name SOURCES...) declares one static library of ours.
function(wardlux_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC wardlux_options)
endfunction()
