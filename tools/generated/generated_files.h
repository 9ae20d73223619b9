#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tessaro::tools {

// One file a generator makes: its path below the folder it writes into, and its bytes.
struct OutputFile {
  std::string path;
  std::string bytes;
};

// A PNG file of a picture of 8-bit RGBA pixels, row by row from the top.
std::string PngFile(int width, int height, const std::vector<std::uint8_t>& rgba);

// A WAV file of 16-bit mono samples at `sampleRate` per second.
std::string WavFile(int sampleRate, const std::vector<std::int16_t>& samples);

// Writes every file below `folder`, making the folders they need; throws std::runtime_error when
// one cannot be written.
void WriteFiles(const std::filesystem::path& folder, const std::vector<OutputFile>& files);

// The whole of a generator program: writes what `make` gives into the folder named by its one
// argument and says how many files it wrote; a wrong command line (`usage` shows the right one)
// or a failure is one "error:" line. Returns the exit status.
int GeneratorMain(int argc, char** argv, const char* usage,
                  const std::function<std::vector<OutputFile>()>& make);

}  // namespace tessaro::tools
