// The browser edition writes no pictures: a scripted run in the page shows them on its canvas.
#include "platform/png_file.h"

namespace platform {

bool WriteRgbPng(const std::filesystem::path&, const std::uint8_t*, int, int) {
  return false;
}

}  // namespace platform
