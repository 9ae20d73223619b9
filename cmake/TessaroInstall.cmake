# Where the program's files are, in the build folder and once installed, and the Debian package.
#
# The program looks for its files from its own path (src/session/data_folder.h):
# <its folder>/../share/tessaro. An installed game is <prefix>/bin/tessaro beside
# <prefix>/share/tessaro/{scenes,icons}; the build folder has the same shape, bin/tessaro beside
# share/tessaro whose folders are links into the source tree, so a build runs from any working
# folder without a path compiled in. The folders are fixed (bin, share), not GNUInstallDirs', so
# that the one rule holds wherever the game is installed.
set(TESSARO_BUILD_SHARE ${PROJECT_BINARY_DIR}/share/tessaro)
file(MAKE_DIRECTORY ${TESSARO_BUILD_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/scenes ${TESSARO_BUILD_SHARE}/scenes SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/packaging/icons ${TESSARO_BUILD_SHARE}/icons SYMBOLIC)

# The AppStream file and the manual page carry the version.
set(TESSARO_METAINFO ${PROJECT_BINARY_DIR}/packaging/com.larkmoor.tessaro.metainfo.xml)
set(TESSARO_MANUAL ${PROJECT_BINARY_DIR}/packaging/tessaro.6)
configure_file(${PROJECT_SOURCE_DIR}/packaging/com.larkmoor.tessaro.metainfo.xml.in
               ${TESSARO_METAINFO} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tessaro.6.in ${TESSARO_MANUAL} @ONLY)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(TARGETS tessaro RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/scenes/ DESTINATION share/tessaro/scenes)
install(FILES ${packaging}/icons/heart.png DESTINATION share/tessaro/icons)
install(DIRECTORY ${packaging}/icons/hicolor DESTINATION share/icons)
install(FILES ${packaging}/tessaro.desktop DESTINATION share/applications)
install(FILES ${TESSARO_METAINFO} DESTINATION share/metainfo)
install(FILES ${TESSARO_MANUAL} DESTINATION share/man/man6)

# `cpack -G DEB` in a build folder: tessaro_<version>_<arch>.deb, installed under /usr. The
# libraries it links are found by dpkg-shlibdeps; what it opens at run time is listed.
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR Larkmoor)
set(CPACK_PACKAGE_CONTACT "Larkmoor <tessaro@larkmoor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nine Men's Morris in a 3D scene")
set(CPACK_PACKAGE_DESCRIPTION "The mills board game Nine Men's Morris, played with coins on a \
wooden board in a lit 3D scene: one person against the computer, or two people at one screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font of the texts, and OpenGL, which SDL and libepoxy open at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
# Drawing without a graphics driver of its own; the reminders on the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, systemd, libnotify-bin")
include(CPack)
