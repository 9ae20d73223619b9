# Every library comes from a Debian package; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
# glTF models (Debian ships tinygltf as a shared library built on nlohmann-json and stb).
find_package(TinyGLTF CONFIG REQUIRED)
# Bullet through pkg-config: its CMake config file gives relative paths. PkgConfig::Bullet.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
# Recast and Detour: cmake/FindRecastNavigation.cmake.
find_package(RecastNavigation REQUIRED)
# The window: SDL2, OpenGL through libepoxy, Dear ImGui (its SDL2 and OpenGL3 backends are in
# libimgui.a) and stb (PNG and TrueType). PkgConfig::SDL2, ::Epoxy, ::ImGui, ::Stb.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Sound through SDL_mixer: PkgConfig::SDL2Mixer.
pkg_check_modules(SDL2Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
if(TESSARO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  include(TessaroTesting)
endif()
if(TESSARO_BENCH)
  find_package(benchmark REQUIRED)
endif()
