// Each launch of the window draws a seed of its own for its match, and logs it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "picture_check.h"
#include "tessaro_process.h"

namespace tessaro::window_test {
namespace {

constexpr std::string_view kSeedLine = "launch seed ";

// The seed a running launch has logged to its standard error; empty when none came in 20 s.
std::string LoggedSeed(const std::filesystem::path& errors) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream in(errors);
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(kSeedLine);
      if (at == std::string::npos) continue;
      const std::size_t start = at + kSeedLine.size();
      return line.substr(start, line.find(' ', start) - start);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {};
}

TEST(LaunchSeed, EachWindowLaunchDrawsItsOwn) {
  std::vector<std::string> seeds;
  for (int launch = 0; launch < 2; ++launch) {
    const std::filesystem::path errors = Temp("launch_seed_" + std::to_string(launch) + ".txt");
    TessaroProcess tessaro({"window", "--scene", "Tessaro"}, errors);
    seeds.push_back(LoggedSeed(errors));
    tessaro.Terminate();
    EXPECT_EQ(tessaro.Wait().status, 0);
  }
  ASSERT_FALSE(seeds[0].empty()) << "no seed was logged";
  EXPECT_NE(seeds[0], seeds[1]);  // a false alarm once in 2^32 runs
}

}  // namespace
}  // namespace tessaro::window_test
