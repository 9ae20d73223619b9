#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::testing {

// A folder of stand-in programs for tests, removed with the object. Put first on the PATH, a
// stand-in is run in place of the real program of its name: it records the arguments of every
// call and then runs a few lines of shell given by the test (what it prints, its exit status).
class StandInPrograms {
 public:
  StandInPrograms();
  ~StandInPrograms();
  StandInPrograms(const StandInPrograms&) = delete;
  StandInPrograms& operator=(const StandInPrograms&) = delete;

  // Writes the stand-in `name`, which records its call and then runs `then`.
  void Add(const std::string& name, const std::string& then = "exit 0");
  // The arguments of each call of `name`, in order.
  std::vector<std::vector<std::string>> Calls(const std::string& name) const;

  const std::filesystem::path& folder() const { return folder_; }
  // The PATH with this folder first.
  std::string SearchPath() const;

 private:
  std::filesystem::path folder_;
};

// Sets (or, given nothing, unsets) an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> was_;
};

}  // namespace tessaro::testing
