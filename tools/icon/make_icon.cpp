// make-icon [FILE]: draws the happy face on the headless backend and writes it as the
// program's 128 x 128 desktop icon, the grey around the face turned into the sidebar's blue.

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/png_file.h"
#include "screen/face_picture.h"

namespace {

constexpr int ICON_SIZE = 128;
constexpr int FACE_WIDTH = 120;  // the face picture is 120 x 128
constexpr int FACE_X = (ICON_SIZE - FACE_WIDTH) / 2;
constexpr int BACKGROUND = Colour::BLUE;      // the sidebar's blue
constexpr int FACE_GREY = Colour::DARK_GREY;  // the panel face the picture is drawn for

// Turns the grey that reaches the icon's edge into the background, so that only the face and
// its sparkles stay (the grey inside the face, if any, is kept).
void ReplaceOuterGrey() {
  std::vector<std::array<int, 2>> todo;
  for (int i = 0; i < ICON_SIZE; ++i) {
    todo.push_back({i, 0});
    todo.push_back({i, ICON_SIZE - 1});
    todo.push_back({0, i});
    todo.push_back({ICON_SIZE - 1, i});
  }
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= ICON_SIZE || y >= ICON_SIZE || GetPixel(x, y) != FACE_GREY) {
      continue;
    }
    PutPixel(x, y, BACKGROUND);
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* file = argc > 1 ? argv[1] : SLOTSMITH_ICON_FILE;
  headless::Start("");
  SetFillStyle(SOLID_FILL, BACKGROUND);
  Bar(0, 0, ICON_SIZE - 1, ICON_SIZE - 1);
  DrawFacePicture(FACE_X, 0, "ecstatic.fst");
  ReplaceOuterGrey();

  std::vector<std::uint8_t> rgb;
  rgb.reserve(3 * ICON_SIZE * ICON_SIZE);
  for (int y = 0; y < ICON_SIZE; ++y) {
    for (int x = 0; x < ICON_SIZE; ++x) {
      const headless::Rgb pixel = headless::PresentedPixel(x, y, false);
      rgb.insert(rgb.end(), {pixel.Red, pixel.Green, pixel.Blue});
    }
  }
  if (!platform::WriteRgbPng(file, rgb.data(), ICON_SIZE, ICON_SIZE)) {
    std::fprintf(stderr, "make-icon: cannot write %s\n", file);
    return 1;
  }
  return 0;
}
