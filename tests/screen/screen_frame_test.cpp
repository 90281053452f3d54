#include "screen/screen_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graph.h"
#include "platform/headless.h"

namespace {

constexpr int SIDEBAR_RIGHT = 100;

TEST(DrawScreenFrame, WipesTheScreenAndPaintsTheSidebar) {
  headless::Start("");
  SetFillStyle(SOLID_FILL, 12);
  Bar(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
  DrawScreenFrame();

  // Rows that no text touches: blue with two black stripes, black right of the sidebar.
  for (const int y : {300, 479}) {
    for (int x = 0; x <= 110; ++x) {
      const bool stripe = (x >= 4 && x <= 7) || (x >= 12 && x <= 15);
      const int expected = x > SIDEBAR_RIGHT || stripe ? 0 : 1;
      ASSERT_EQ(GetPixel(x, y), expected) << "at " << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(639, 0), 0);
  EXPECT_EQ(GetPixel(400, 300), 0);
}

TEST(DrawScreenFrame, DrawsItsTextsInOrder) {
  headless::Start("");
  DrawScreenFrame();
  const auto& log = headless::TextLog();
  ASSERT_EQ(log.size(), 5u);
  struct Expected {
    int X, Y, Colour, Font, Direction, Size;
    const char* Text;  // nullptr: the credit line, whose wording is free
  } const expected[] = {
      {30, 0, 14, GOTHIC_FONT, HORIZ_DIR, 5, "Slot"},
      {30, 30, 14, GOTHIC_FONT, HORIZ_DIR, 5, "smith"},
      {14, 235, 0, SMALL_FONT, VERT_DIR, 4, nullptr},
      {70, 470, 0, DEFAULT_FONT, HORIZ_DIR, 1, "ESC"},
      {108, 470, 9, DEFAULT_FONT, HORIZ_DIR, 1, "Quit"},
  };
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(headless::FormatTextRecord(log[i]));
    const Expected& e = expected[i];
    EXPECT_EQ(log[i].X, e.X);
    EXPECT_EQ(log[i].Y, e.Y);
    EXPECT_EQ(log[i].Colour, e.Colour);
    EXPECT_EQ(log[i].Font, e.Font);
    EXPECT_EQ(log[i].Direction, e.Direction);
    EXPECT_EQ(log[i].Size, e.Size);
    if (e.Text != nullptr) {
      EXPECT_EQ(log[i].Text, e.Text);
    }
  }
  EXPECT_NE(log[2].Text.find("Slotsmith"), std::string::npos);
}

// The credit line runs up the sidebar from y 235: its black strokes must stay inside the
// sidebar and below the yellow title.
TEST(DrawScreenFrame, CreditLineFitsBetweenTitleAndBottom) {
  headless::Start("");
  DrawScreenFrame();
  int title_bottom = -1;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x <= SIDEBAR_RIGHT; ++x) {
      if (GetPixel(x, y) == 14) title_bottom = y;
    }
  }
  ASSERT_GT(title_bottom, 0);

  // Black pixels of the sidebar's blue part above the ESC hint belong to the credit line.
  int credit_top = SCREEN_HEIGHT, credit_right = -1, credit_pixels = 0;
  for (int y = 0; y < 460; ++y) {
    for (int x = 16; x <= SIDEBAR_RIGHT; ++x) {
      if (GetPixel(x, y) != 0) continue;
      ++credit_pixels;
      credit_top = std::min(credit_top, y);
      credit_right = std::max(credit_right, x);
    }
  }
  ASSERT_GT(credit_pixels, 0);
  EXPECT_GT(credit_top, title_bottom + 2);
  EXPECT_LT(credit_right, SIDEBAR_RIGHT - 2);
}

TEST(DrawScreenFrame, LeavesColourNineSolidBlackFillAndTheDefaultFont) {
  headless::Start("");
  DrawScreenFrame();
  EXPECT_EQ(GetColor(), 9);
  PutPixel(300, 300, 5);
  Bar(300, 300, 300, 300);
  EXPECT_EQ(GetPixel(300, 300), 0);

  headless::ClearTextLog();
  OutTextXY(200, 200, "x");
  ASSERT_EQ(headless::TextLog().size(), 1u);
  const headless::TextRecord& text = headless::TextLog()[0];
  EXPECT_EQ(text.Font, DEFAULT_FONT);
  EXPECT_EQ(text.Direction, HORIZ_DIR);
  EXPECT_EQ(text.Size, 1);
  EXPECT_EQ(text.Colour, 9);
}

}  // namespace
