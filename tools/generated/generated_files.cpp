#include "generated/generated_files.h"

#include <stb_image_write.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace tessaro::tools {

std::string PngFile(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string bytes;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

void WriteFiles(const std::filesystem::path& folder, const std::vector<OutputFile>& files) {
  for (const OutputFile& file : files) {
    const std::filesystem::path path = folder / file.path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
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
