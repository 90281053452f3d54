#pragma once

#include <unistd.h>

#include <filesystem>

// Runs a test in a fresh temporary folder as the current directory, and goes back afterwards.
class InTempFolder {
 public:
  InTempFolder() : old_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/slotsmith_test_XXXXXX";
    dir_ = mkdtemp(pattern);
    std::filesystem::current_path(dir_);
  }
  ~InTempFolder() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  InTempFolder(const InTempFolder&) = delete;
  InTempFolder& operator=(const InTempFolder&) = delete;
  const std::filesystem::path& Dir() const { return dir_; }
  // The current directory before.
  const std::filesystem::path& Previous() const { return old_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};
