# tessaro_add_tests(NAME SOURCES a.cpp ... LIBS lib ... [LABELS label ...])
# One GoogleTest executable; each test case becomes a ctest test carrying the labels.
# gtest_discover_tests writes properties unquoted, so a list of labels would lose all but the
# first: they are joined into one label ("ai-thinking"), which `ctest -L` still matches by any part.
function(tessaro_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  list(JOIN ARG_LABELS "-" label)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main tessaro_warnings)
  gtest_discover_tests(${name} PROPERTIES LABELS "${label}" DISCOVERY_TIMEOUT 60)
endfunction()
