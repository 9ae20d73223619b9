#include "engine/model/gltf_file.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "core/quoted.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {

namespace fs = std::filesystem;

namespace {

// Larger files are refused before they are read.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{256} << 20;

// What the file callbacks know: the folder no file may leave, and the first problem they met.
struct FileAccess {
  const fs::path& root;
  std::string problem;
};

bool ReadBytes(const fs::path& file, std::vector<unsigned char>& bytes, std::string& problem) {
  std::error_code unchecked;
  const std::uintmax_t size = fs::file_size(file, unchecked);
  if (unchecked || !fs::is_regular_file(file, unchecked)) {
    problem = "cannot be read";
    return false;
  }
  if (size > kLargestFile) {
    problem = "is larger than " + std::to_string(kLargestFile >> 20) + " MiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  bytes.resize(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    problem = "cannot be read";
    return false;
  }
  return true;
}

// The file callbacks of tinygltf: no expansion of "~" or "$NAME" in paths, reads only inside the
// scenes folder, no writes.
bool FileExists(const std::string& path, void*) {
  std::error_code unchecked;
  return fs::exists(path, unchecked);
}

std::string PathAsItIs(const std::string& path, void*) {
  return path;
}

bool ReadInside(std::vector<unsigned char>* bytes, std::string* err, const std::string& path,
                void* user) {
  FileAccess& access = *static_cast<FileAccess*>(user);
  std::string problem;
  const std::optional<fs::path> resolved = ResolveInside(access.root, path, problem);
  if (resolved && ReadBytes(*resolved, *bytes, problem)) return true;
  const fs::path shown = fs::path(path).lexically_relative(access.root);
  if (access.problem.empty()) {
    access.problem = "the file " + Quoted(shown.string(), kShownPathLength) + " " + problem;
  }
  if (err != nullptr) *err += access.problem;
  return false;
}

bool WriteNothing(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err != nullptr) *err += "models are not written";
  return false;
}

// Images stay files for the window backend to read; the model keeps their paths only.
bool LeaveImageUnread(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                      const unsigned char*, int, void*) {
  return true;
}

// tinygltf's messages are lines of their own; the first one, on one line.
std::string FirstLine(const std::string& text) {
  const std::size_t start = text.find_first_not_of("\n ");
  if (start == std::string::npos) return "not a glTF file";
  return Escaped(text.substr(start, text.find('\n', start) - start));
}

}  // namespace

std::optional<std::string> ReadGltfFile(const fs::path& file, const fs::path& root,
                                        tinygltf::Model& document) {
  std::vector<unsigned char> bytes;
  std::string problem;
  if (!ReadBytes(file, bytes, problem)) return problem;
  FileAccess access{root, {}};
  tinygltf::TinyGLTF reader;
  reader.SetFsCallbacks({&FileExists, &PathAsItIs, &ReadInside, &WriteNothing, &access});
  reader.SetImageLoader(&LeaveImageUnread, nullptr);
  std::string err;
  std::string warn;
  const std::string folder = file.parent_path().string();
  const bool binary =
      bytes.size() >= 4 && bytes[0] == 'g' && bytes[1] == 'l' && bytes[2] == 'T' && bytes[3] == 'F';
  if (bytes.size() > UINT32_MAX) return "is too large";
  const auto length = static_cast<unsigned int>(bytes.size());
  bool read = false;
  try {
    read = binary
               ? reader.LoadBinaryFromMemory(&document, &err, &warn, bytes.data(), length, folder)
               : reader.LoadASCIIFromString(&document, &err, &warn,
                                            reinterpret_cast<const char*>(bytes.data()), length,
                                            folder);
  } catch (const std::exception& error) {
    err = error.what();
  }
  if (!access.problem.empty()) return access.problem;
  if (!read) return FirstLine(err);
  return std::nullopt;
}

}  // namespace tessaro::engine
