# wardlux_test(name SOURCES... LIBS...) builds one GoogleTest program and
# registers each of its tests with CTest.
function(wardlux_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} wardlux_test_support GTest::gtest GTest::gmock
                                        GTest::gtest_main wardlux_options)
  target_compile_definitions(${name} PRIVATE _REENTRANT)
  # With the precompiled header, GCC 12 loses track of which inlined code
  # comes from the standard library and reports std::string's own copies as
  # out of bounds (its known false positives there); the libraries under
  # test keep these warnings.
  target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                         -Wno-stringop-overread)
  target_precompile_headers(${name} REUSE_FROM wardlux_test_pch)
  # Each case is named by its suite, its test and the name its generator
  # gives it, without GoogleTest's print of the parameter (for a record that
  # is a dump of its bytes). The label is the test program, so ctest's label
  # summary gives a line per program.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "WARDLUX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                                  LABELS ${name})
endfunction()

# wardlux_bench(name SOURCES... LIBS...) builds one Google Benchmark program.
function(wardlux_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main
                                        wardlux_options)
endfunction()

# wardlux_fuzz(name SOURCES... LIBS... [CORPUS dir]) builds one libFuzzer
# target and registers a short run of it as a test of the fuzz build. New
# inputs the run finds go to the build folder, never into the seed corpus.
set(WARDLUX_FUZZ_SECONDS 15 CACHE STRING "How long each fuzz target runs in the fuzz build's tests")
function(wardlux_fuzz name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} wardlux_options)
  set_property(GLOBAL APPEND PROPERTY WARDLUX_FUZZ_TARGETS ${name})
  set(found_corpus "")
  if(ARG_CORPUS)
    set(found_corpus ${ARG_CORPUS})
  elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set(found_corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    set(found_corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
  set(work_corpus ${CMAKE_CURRENT_BINARY_DIR}/found/${name})
  file(MAKE_DIRECTORY ${work_corpus})
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${WARDLUX_FUZZ_SECONDS} -print_final_stats=1
                   ${work_corpus} ${found_corpus})
  set_tests_properties(${name} PROPERTIES LABELS ${name})
endfunction()
