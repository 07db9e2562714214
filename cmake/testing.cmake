# wardlux_test(name SOURCES... LIBS...) builds one GoogleTest program and
# registers each of its tests with CTest.
function(wardlux_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} wardlux_test_support GTest::gtest GTest::gmock
                                        GTest::gtest_main wardlux_options)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "WARDLUX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# wardlux_bench(name SOURCES... LIBS...) builds one Google Benchmark program.
function(wardlux_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main
                                        wardlux_options)
endfunction()

# wardlux_fuzz(name SOURCES... LIBS...) builds one libFuzzer target.
function(wardlux_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} wardlux_options)
endfunction()
