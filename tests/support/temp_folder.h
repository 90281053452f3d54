#pragma once

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

// A folder of this run's own in the temporary folder, removed with everything in it at the end:
// runs at the same time, or by another user, never meet each other's files.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "slotsmith_test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                              std::error_code(errno, std::generic_category()));
    }
    dir_ = pattern;
  }
  ~TempFolder() {
    if (dir_.empty()) return;
    std::error_code ignored;
    // A test may have taken the rights away to see a save refused.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  TempFolder(TempFolder&& other) noexcept : dir_(std::exchange(other.dir_, {})) {}
  TempFolder& operator=(TempFolder&&) = delete;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return dir_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

// Runs a test in a fresh temporary folder as the current directory, and goes back afterwards.
class InTempFolder {
 public:
  InTempFolder() : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
  }
  ~InTempFolder() { std::filesystem::current_path(old_); }
  InTempFolder(const InTempFolder&) = delete;
  InTempFolder& operator=(const InTempFolder&) = delete;
  const std::filesystem::path& Dir() const { return folder_.Path(); }
  // The current directory before.
  const std::filesystem::path& Previous() const { return old_; }

 private:
  std::filesystem::path old_;
  TempFolder folder_;
};
