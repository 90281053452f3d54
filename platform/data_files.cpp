#include "platform/data_files.h"

#include <filesystem>
#include <system_error>

namespace {

// The data folder of the installation the running program belongs to, wherever it was
// installed: <prefix>/share/slotsmith beside its <prefix>/bin. It comes before the folder
// of the configured prefix, so that each installation uses its own data.
std::filesystem::path DataDirBesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return program.parent_path().parent_path() / "share" / "slotsmith";
}

}  // namespace

std::string FindDataFile(std::string_view name) {
  const std::filesystem::path bare(name);
  const std::filesystem::path candidates[] = {
      bare,
      DataDirBesideProgram() / bare,
      std::filesystem::path(SLOTSMITH_INSTALL_DATA_DIR) / bare,
      std::filesystem::path(SLOTSMITH_SOURCE_DATA_DIR) / bare,
  };
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return std::string(name);
}
