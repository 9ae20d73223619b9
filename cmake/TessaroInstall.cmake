# Where the program's files are, in the build folder and once installed. The program looks for
# them from its own path (src/session/data_folder.h): <its folder>/../share/tessaro. An installed
# game is <prefix>/bin/tessaro and <prefix>/share/tessaro/{scenes,icons}; the build folder has the
# same shape, bin/tessaro beside share/tessaro whose folders are links into the source tree, so
# a build runs from any working directory without a path compiled in.
set(TESSARO_BUILD_SHARE ${PROJECT_BINARY_DIR}/share/tessaro)
file(MAKE_DIRECTORY ${TESSARO_BUILD_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/scenes ${TESSARO_BUILD_SHARE}/scenes SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/packaging/icons ${TESSARO_BUILD_SHARE}/icons SYMBOLIC)
