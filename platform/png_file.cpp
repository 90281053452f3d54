/*
 * Writes an RGB buffer to a PNG file through libpng and turns every failure it detects into false.
 * The file closes itself on each return, but the libpng structures have to be destroyed by hand on
 * each path. A failed write can leave a partial file behind.
 */
#include "platform/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace platform {

bool WriteRgbPng(const std::filesystem::path& file, const std::uint8_t* rgb, int width,
                 int height) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports its errors by jumping back here; nothing with a destructor is created
  // between this point and the writes below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are packed without padding: at width 640, row 2 starts at byte 3840.
  for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rgb + 3 * width * y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Flushing brings out a late write error, such as a full disk, which the automatic close would
  // discard.
  return std::fflush(out.get()) == 0;
}

}  // namespace platform
