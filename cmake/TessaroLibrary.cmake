# tessaro_include_root(NAME): gives the target NAME, a library (or the program) declared in its
# folder's CMakeLists.txt, its folder's headers under their spelling, and no other folder.
#
# A header is spelled by its path below src/ ("engine/scene/scene.h"), or, for a folder elsewhere
# such as a test helper's, by its path below the project ("tests/game_support/board_scene.h").
# The spelling is a symbolic link in an include root of the target's own, made at configure time:
#   ${PROJECT_BINARY_DIR}/include/NAME/engine/scene -> ${PROJECT_SOURCE_DIR}/src/engine/scene
# and that root is the target's only public include folder. A file therefore sees the headers of
# its own target and of the targets it links, directly or through their PUBLIC links; including a
# header of any other target fails to compile.
function(tessaro_include_root name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" spelling ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET spelling PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${spelling} SYMBOLIC)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "EXECUTABLE")
    target_include_directories(${name} PRIVATE ${root})
  else()
    target_include_directories(${name} PUBLIC ${root})
  endif()
endfunction()
