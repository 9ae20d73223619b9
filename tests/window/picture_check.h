#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <glm/vec4.hpp>
#include <string>

namespace tessaro::window_test {

// A file of this test process: test cases run side by side, each in a process of its own.
inline std::filesystem::path Temp(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) / (std::to_string(getpid()) + "_" + name);
}

// The mean of a pixel's colour channels, 0 to 255.
inline float Brightness(glm::u8vec4 p) {
  return (p.r + p.g + p.b) / 3.0f;
}

}  // namespace tessaro::window_test
