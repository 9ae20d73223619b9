# Every library comes from a Debian package; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
# Bullet through pkg-config: its CMake config file gives relative paths. PkgConfig::Bullet.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
# Recast and Detour: cmake/FindRecastNavigation.cmake.
find_package(RecastNavigation REQUIRED)
if(TESSARO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  include(TessaroTesting)
endif()
if(TESSARO_BENCH)
  find_package(benchmark REQUIRED)
endif()
