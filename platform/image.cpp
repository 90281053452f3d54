// Saving and restoring rectangles of the picture. A saved image is a 4-byte header (width and
// height, 16 bits each, low byte first) followed by the colour numbers row by row.

#include <algorithm>
#include <cstdint>

#include "platform/graph.h"
#include "private/picture.h"

namespace {

constexpr unsigned IMAGE_HEADER_BYTES = 4;

struct Rect {
  int Left, Top, Width, Height;
};

Rect Normalise(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  return {left, top, std::max(x1, x2) - left + 1, std::max(y1, y2) - top + 1};
}

}  // namespace

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const Rect rect = Normalise(x1, y1, x2, y2);
  return IMAGE_HEADER_BYTES +
         static_cast<unsigned>(rect.Width) * static_cast<unsigned>(rect.Height);
}

// Parts of the rectangle outside the screen are saved as colour 0, as GetPixel reads them.
void GetImage(int x1, int y1, int x2, int y2, void* bitmap) {
  const Rect rect = Normalise(x1, y1, x2, y2);
  auto* bytes = static_cast<std::uint8_t*>(bitmap);
  bytes[0] = static_cast<std::uint8_t>(rect.Width & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(rect.Width >> 8);
  bytes[2] = static_cast<std::uint8_t>(rect.Height & 0xFF);
  bytes[3] = static_cast<std::uint8_t>(rect.Height >> 8);
  std::uint8_t* out = bytes + IMAGE_HEADER_BYTES;
  for (int y = 0; y < rect.Height; ++y)
    for (int x = 0; x < rect.Width; ++x)
      *out++ = static_cast<std::uint8_t>(GetPixel(rect.Left + x, rect.Top + y));
}

// Copies a saved image with its top-left corner at (x, y), clipped to the screen.
void PutImage(int x, int y, const void* bitmap, int /*mode*/) {
  const auto* bytes = static_cast<const std::uint8_t*>(bitmap);
  const int width = bytes[0] | (bytes[1] << 8);
  const int height = bytes[2] | (bytes[3] << 8);
  const std::uint8_t* in = bytes + IMAGE_HEADER_BYTES;
  platform::Picture& picture = platform::ThePicture();
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      platform::PlotClipped(picture, x + column, y + row, in[row * width + column]);
  ++picture.Version;
}
