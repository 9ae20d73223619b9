# The headers every test program shares, precompiled once per build (tests/CMakeLists.txt):
# GoogleTest, GoogleMock, GLM and the standard headers the tests use most.
set(TESSARO_TEST_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
  <glm/vec4.hpp>
  <algorithm> <filesystem> <fstream> <functional> <memory> <optional> <sstream> <string>
  <string_view> <vector>)

# tessaro_use_test_headers(NAME [WINDOW]): NAME compiles with the precompiled test headers:
# tessaro_test_headers, or with WINDOW (targets that link the window, whose SDL flags add
# -D_REENTRANT) tessaro_window_test_headers. GCC 12 does not keep `#pragma GCC diagnostic` in a
# precompiled header, so the three warnings libstdc++'s char_traits.h switches off for its own
# string copies would reach the tests as false alarms; they are off for these targets.
function(tessaro_use_test_headers name)
  cmake_parse_arguments(ARG "WINDOW" "" "" ${ARGN})
  if(ARG_WINDOW)
    target_precompile_headers(${name} REUSE_FROM tessaro_window_test_headers)
  else()
    target_precompile_headers(${name} REUSE_FROM tessaro_test_headers)
  endif()
  target_compile_options(${name} PRIVATE
    -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endfunction()

# tessaro_add_tests(NAME SOURCES a.cpp ... LIBS lib ... [LABELS label ...] [WINDOW])
# One GoogleTest executable with the precompiled test headers (WINDOW: the window tests' copy, see
# tessaro_use_test_headers); each test case becomes a ctest test carrying the labels.
# gtest_discover_tests writes properties unquoted, so a list of labels would lose all but the
# first: they are joined into one label ("ai-thinking"), which `ctest -L` still matches by any part.
function(tessaro_add_tests name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LIBS;LABELS" ${ARGN})
  list(JOIN ARG_LABELS "-" label)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads
    tessaro_warnings)
  if(ARG_WINDOW)
    tessaro_use_test_headers(${name} WINDOW)
  else()
    tessaro_use_test_headers(${name})
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS "${label}" DISCOVERY_TIMEOUT 60)
endfunction()

# tessaro_add_generated_check(<name> GENERATOR <target> COMMITTED <folder> OWNED <glob>...)
# A test `<name>.committed_files_are_generated` (label <name>): the generator, run into a scratch
# folder, makes exactly the committed files it owns (tests/tools/check_generated.cmake), and the
# target `regenerate_<name>` is named as the way to rewrite them.
function(tessaro_add_generated_check name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "GENERATOR;COMMITTED" "OWNED")
  add_test(NAME ${name}.committed_files_are_generated
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:${ARG_GENERATOR}>
      -DCOMMITTED=${ARG_COMMITTED}
      "-DOWNED=${ARG_OWNED}"
      -DREGENERATE=regenerate_${name}
      -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/generated
      -P ${PROJECT_SOURCE_DIR}/tests/tools/check_generated.cmake)
  set_tests_properties(${name}.committed_files_are_generated PROPERTIES LABELS ${name})
endfunction()
