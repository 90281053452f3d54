// Pixels, bars, lines and the flood fill. Everything is clipped to the screen.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/graph.h"
#include "private/picture.h"

using platform::Picture;
using platform::ThePicture;

void PutPixel(int x, int y, int colour) {
  Picture& picture = ThePicture();
  platform::PlotClipped(picture, x, y, colour);
  ++picture.Version;
}

int GetPixel(int x, int y) {
  // A point off the screen reads as colour 0, the same as a real pixel of that colour.
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return 0;
  return ThePicture().Pixels[y * SCREEN_WIDTH + x];
}

void Bar(int x1, int y1, int x2, int y2) {
  Picture& picture = ThePicture();
  // The corners may come in any order: they are sorted first, then clamped, so x from 50 to -20
  // fills columns 0 to 50.
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), SCREEN_WIDTH - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), SCREEN_HEIGHT - 1);
  // A bar wholly off the screen ends up reversed, for example left 0 and right -5, and std::fill
  // must not get such a range.
  if (left > right || top > bottom) return;
  const auto colour = static_cast<std::uint8_t>(picture.State.FillColour);
  for (int y = top; y <= bottom; ++y) {
    auto row = picture.Pixels.begin() + y * SCREEN_WIDTH;
    std::fill(row + left, row + right + 1, colour);
  }
  ++picture.Version;
}

namespace platform {

// Bresenham's line: the same pixels come out whichever end the line starts from, so a bevel
// drawn forwards and backwards matches.
void DrawLine(int x1, int y1, int x2, int y2, int colour) {
  Picture& picture = ThePicture();
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int dy = std::abs(y2 - y1);
  const int step_y = y1 < y2 ? 1 : -1;
  int x = x1, y = y1;
  if (dx >= dy) {
    // The error starts at half the longer side to centre the steps. From (0,0) to (4,2) it plots
    // (0,0), (1,0), (2,1), (3,1), (4,2).
    int error = dx / 2;
    for (int i = 0; i <= dx; ++i) {
      platform::PlotClipped(picture, x, y, colour);
      ++x;
      error -= dy;
      if (error < 0) {
        y += step_y;
        error += dx;
      }
    }
  } else {
    // The steep case steps along y instead, so that no row is left without a pixel.
    int error = dy / 2;
    for (int i = 0; i <= dy; ++i) {
      platform::PlotClipped(picture, x, y, colour);
      y += step_y;
      error -= dx;
      if (error < 0) {
        ++x;
        error += dy;
      }
    }
  }
  ++picture.Version;
}

}  // namespace platform

void MoveTo(int x, int y) {
  ThePicture().State.X = x;
  ThePicture().State.Y = y;
}

int GetX() {
  return ThePicture().State.X;
}
int GetY() {
  return ThePicture().State.Y;
}

// The position moves to the given end even when that is off the screen, so a chain of calls stays
// connected.
void LineTo(int x, int y) {
  Picture& picture = ThePicture();
  platform::DrawLine(picture.State.X, picture.State.Y, x, y, picture.State.Colour);
  picture.State.X = x;
  picture.State.Y = y;
}

void Line(int x1, int y1, int x2, int y2) {
  platform::DrawLine(x1, y1, x2, y2, ThePicture().State.Colour);
}

// Fills the area reachable from the start in four directions, bounded by the border colour alone;
// other colours inside are painted over. An explicit stack replaces recursion, whose depth could
// grow with the area.
void FloodFill(int x, int y, int border) {
  Picture& picture = ThePicture();
  // Keeps the low four bits: 17 is taken as 1.
  border &= 15;
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return;
  // Visited pixels are marked apart from the picture, so a fill colour equal to the colour
  // already inside (or to anything but the border) still ends.
  std::vector<bool> seen(SCREEN_WIDTH * SCREEN_HEIGHT, false);
  std::vector<int> stack;
  auto push = [&](int px, int py) {
    if (px < 0 || px >= SCREEN_WIDTH || py < 0 || py >= SCREEN_HEIGHT) return;
    const int index = py * SCREEN_WIDTH + px;
    if (seen[index] || picture.Pixels[index] == border) return;
    // Marked when pushed rather than when painted, so a pixel enters the stack at most once.
    seen[index] = true;
    stack.push_back(index);
  };
  // A start on the border colour pushes nothing, and the picture's pixels stay as they are.
  push(x, y);
  const auto fill = static_cast<std::uint8_t>(picture.State.FillColour);
  while (!stack.empty()) {
    const int index = stack.back();
    stack.pop_back();
    picture.Pixels[index] = fill;
    const int px = index % SCREEN_WIDTH, py = index / SCREEN_WIDTH;
    // Neighbours go as coordinates, not as index + 1 or - 1, so the range check stops the fill
    // from wrapping into the next row.
    push(px + 1, py);
    push(px - 1, py);
    push(px, py + 1);
    push(px, py - 1);
  }
  ++picture.Version;
}
