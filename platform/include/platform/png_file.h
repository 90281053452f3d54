#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// Writes 8-bit red, green, blue triples, row by row, as a PNG file. False when it cannot.
bool WriteRgbPng(const std::filesystem::path& file, const std::uint8_t* rgb, int width, int height);

}  // namespace platform
