#include "screen/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "platform/headless.h"

namespace {

constexpr int LIGHT = 7;
constexpr int DARK = 3;
constexpr int FACE = 8;
constexpr int BACKGROUND = 5;

// What a pixel of the panel (x1, y1)-(x2, y2) with bevel w should be. Each band is w + 1 deep;
// the pixels of the two diagonals where the bands meet belong to the bottom-right band.
int ExpectedColour(int x, int y, int x1, int y1, int x2, int y2, int w, bool raised) {
  const int dl = x - x1, dt = y - y1, dr = x2 - x, db = y2 - y;
  if (dl > w && dt > w && dr > w && db > w) return FACE;
  const bool top_left_corner_band = (dl <= w && dl < db) || (dt <= w && dt < dr);
  const bool bottom_right = (dr <= w || db <= w) && !top_left_corner_band;
  const int a = raised ? LIGHT : DARK;
  const int b = raised ? DARK : LIGHT;
  return bottom_right ? b : a;
}

PanelStyle Style(int w, bool raised) {
  PanelStyle style;
  SetPanelStyle(DARK, LIGHT, static_cast<std::uint8_t>(w), style);
  SetPanelRaised(raised ? 1 : 0, style);
  return style;
}

void PaintBackground() {
  SetFillStyle(SOLID_FILL, BACKGROUND);
  Bar(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
}

TEST(DrawPanel, EveryPixelOfRaisedAndSunkenPanels) {
  struct Case {
    int X1, Y1, X2, Y2, W;
  } const cases[] = {
      {70, 200, 190, 220, 2},   // a choice-list item
      {70, 160, 500, 330, 5},   // a dialog panel
      {10, 10, 23, 40, 5},      // just wider than both bevels
      {300, 300, 303, 303, 1},  // the smallest panel with a closed band
  };
  for (const Case& c : cases) {
    for (const bool raised : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.X1 << "," << c.Y1 << " " << c.X2 << "," << c.Y2
                                      << " bevel " << c.W << (raised ? " raised" : " sunken"));
      headless::Start("");
      PaintBackground();
      DrawPanel(c.X1, c.Y1, c.X2, c.Y2, Style(c.W, raised));
      for (int y = c.Y1 - 1; y <= c.Y2 + 1; ++y) {
        for (int x = c.X1 - 1; x <= c.X2 + 1; ++x) {
          const bool outside = x < c.X1 || x > c.X2 || y < c.Y1 || y > c.Y2;
          const int expected =
              outside ? BACKGROUND : ExpectedColour(x, y, c.X1, c.Y1, c.X2, c.Y2, c.W, raised);
          ASSERT_EQ(GetPixel(x, y), expected) << "at " << x << "," << y;
        }
      }
      // The caller finds the bottom-right band's colour and the far corner.
      const int b = raised ? DARK : LIGHT;
      EXPECT_EQ(GetColor(), b);
      EXPECT_EQ(GetX(), c.X2);
      EXPECT_EQ(GetY(), c.Y2);
      PutPixel(0, 0, BACKGROUND);
      Bar(0, 0, 0, 0);
      EXPECT_EQ(GetPixel(0, 0), b) << "fill colour";
    }
  }
}

TEST(DrawPanel, ReprogramsBothBevelColoursOnEveryCall) {
  headless::Start("");
  SetRGBPalette(3, 1, 2, 3);
  SetRGBPalette(7, 4, 5, 6);
  PutPixel(600, 10, 3);  // drawn before the panel: it takes the new shade too
  DrawPanel(100, 100, 200, 150, Style(5, true));
  const PaletteEntry dark = GetPaletteEntry(3);
  const PaletteEntry light = GetPaletteEntry(7);
  EXPECT_EQ((std::array{dark.Red, dark.Green, dark.Blue}),
            (std::array<std::uint8_t, 3>{13, 13, 13}));
  EXPECT_EQ((std::array{light.Red, light.Green, light.Blue}),
            (std::array<std::uint8_t, 3>{30, 30, 30}));
  EXPECT_EQ(GetPixel(600, 10), 3);

  // A style of other colour numbers reprograms those.
  PanelStyle other;
  SetPanelStyle(12, 13, 2, other);
  DrawPanel(100, 100, 200, 150, other);
  EXPECT_EQ(GetPaletteEntry(12).Red, 13);
  EXPECT_EQ(GetPaletteEntry(13).Red, 30);
}

TEST(DrawPanel, PanelsWithoutRoomForTheirBandsStayInsideTheirRectangle) {
  struct Case {
    int X1, Y1, X2, Y2, W;
  } const cases[] = {
      {100, 100, 200, 150, 0},  // no bevel
      {100, 100, 110, 150, 5},  // narrower than both bevels
      {100, 100, 200, 105, 5},  // lower than both bevels
      {200, 150, 100, 100, 2},  // corners swapped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bevel " << c.W << " at " << c.X1 << "," << c.Y1);
    headless::Start("");
    PaintBackground();
    DrawPanel(c.X1, c.Y1, c.X2, c.Y2, Style(c.W, true));
    const int left = std::min(c.X1, c.X2), right = std::max(c.X1, c.X2);
    const int top = std::min(c.Y1, c.Y2), bottom = std::max(c.Y1, c.Y2);
    for (int y = 0; y < SCREEN_HEIGHT; y += 7) {
      for (int x = 0; x < SCREEN_WIDTH; x += 7) {
        if (x >= left && x <= right && y >= top && y <= bottom) continue;
        ASSERT_EQ(GetPixel(x, y), BACKGROUND) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
