/*
 * Builds PNG and WAV files as byte strings in memory and writes such strings to disk.
 * GeneratorMain ties this together for a generator program: it checks the command line, calls
 * `make` for the files, passes them to WriteFiles and turns an exception into an exit status.
 */
#include "generated/generated_files.h"

#include <stb_image_write.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace tessaro::tools {

std::string PngFile(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string bytes;
  // Captures nothing, so that it can be passed as a C function pointer; the string to fill arrives
  // through `context`.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
  };
  // Reads 4 channels per pixel and width * 4 bytes per row, so `rgba` must hold width * height * 4
  // bytes.
  stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

namespace {

// Appends `value` as `bytes` bytes, least significant first, as RIFF files hold numbers.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // With two bytes, 258 is written as 02 01.
  for (int byte = 0; byte < bytes; ++byte) out += static_cast<char>((value >> (8 * byte)) & 0xff);
}

}  // namespace

std::string WavFile(int sampleRate, const std::vector<std::int16_t>& samples) {
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header, then the samples. Two samples give 40.
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);        // the format chunk's size
  AppendLittleEndian(bytes, 1, 2);         // PCM
  AppendLittleEndian(bytes, 1, 2);         // one channel
  AppendLittleEndian(bytes, rate, 4);
  AppendLittleEndian(bytes, rate * 2, 4);  // bytes per second
  AppendLittleEndian(bytes, 2, 2);         // bytes per frame
  AppendLittleEndian(bytes, 16, 2);        // bits per sample
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const std::int16_t sample : samples) {
    // Going through the unsigned type keeps the bit pattern: -2 is 0xFFFE and is written as FE FF.
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  }
  return bytes;
}

void WriteFiles(const std::filesystem::path& folder, const std::vector<OutputFile>& files) {
  for (const OutputFile& file : files) {
    const std::filesystem::path path = folder / file.path;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps newline bytes inside a picture or sound from being translated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    // A failed open leaves the stream in error as well, so this one check covers opening and
    // writing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

int GeneratorMain(int argc, char** argv, const char* usage,
                  const std::function<std::vector<OutputFile>()>& make) {
  if (argc != 2) {
    std::fprintf(stderr, "error: usage: %s\n", usage);
    return 2;
  }
  try {
    // All files are made before the first is written, so an exception from `make` leaves the
    // folder untouched.
    const std::vector<OutputFile> files = make();
    WriteFiles(argv[1], files);
    std::printf("wrote %zu files into %s\n", files.size(), argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace tessaro::tools
