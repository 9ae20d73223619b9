# tessaro_add_tests(NAME SOURCES a.cpp ... LIBS lib ... [LABELS label ...])
# One GoogleTest executable; each test case becomes a ctest test carrying the labels.
function(tessaro_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main tessaro_warnings)
  gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABELS}" DISCOVERY_TIMEOUT 60)
endfunction()
