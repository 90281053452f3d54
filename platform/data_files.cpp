#include "platform/data_files.h"

#include <filesystem>
#include <system_error>

std::string FindDataFile(std::string_view name) {
  const std::filesystem::path bare(name);
  const std::filesystem::path candidates[] = {
      bare,
      std::filesystem::path(SLOTSMITH_INSTALL_DATA_DIR) / bare,
      std::filesystem::path(SLOTSMITH_SOURCE_DATA_DIR) / bare,
  };
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return std::string(name);
}
