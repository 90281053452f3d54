/*
 * Checks the stroked fonts by drawing texts and measuring the pixels they leave. Each text gets
 * its own colour or a cleared screen, so InkOf can find its bounding box by colour alone. The
 * limits are those of the screen layout the texts must fit, and the last test covers the fallback
 * when the font files cannot be found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fonts.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "tests/support/screen_log.h"

namespace {

// Starts inside out, so the first pixel found sets all four sides through min and max. Right stays
// -1 when there is none, which is what Empty tests.
struct Box {
  int Left = 640, Top = 480, Right = -1, Bottom = -1;
  bool Empty() const { return Right < 0; }
};

// The smallest box around every pixel of `colour`.
Box InkOf(int colour) {
  Box box;
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      if (GetPixel(x, y) == colour) {
        box.Left = std::min(box.Left, x);
        box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y);
        box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

class StrokedFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetStrokedFontFolder(SLOTSMITH_HERSHEY_DIR_FOR_TESTS);
    StartScript("");
  }
  // The missing-file test points the folder elsewhere; restoring it here keeps that from reaching
  // later tests.
  void TearDown() override { SetStrokedFontFolder(SLOTSMITH_HERSHEY_DIR_FOR_TESTS); }
};

TEST_F(StrokedFontTest, GothicTitleFitsTheSidebarInTwoLines) {
  SetTextStyle(GOTHIC_FONT, HORIZ_DIR, 5);
  SetColor(14);
  OutTextXY(30, 0, "Slot");
  const Box first = InkOf(14);
  SetColor(13);
  OutTextXY(30, 30, "smith");
  const Box second = InkOf(13);
  for (const Box& box : {first, second}) {
    EXPECT_GE(box.Left, 30);
    EXPECT_LE(box.Right, 100);
  }
  EXPECT_GE(first.Top, 0);
  EXPECT_LT(first.Bottom, second.Top);
  // The drawn width and the width TextWidth reports must both be near 70, so layout by measurement
  // agrees with the pixels.
  EXPECT_NEAR(second.Right - second.Left + 1, 70, 6);
  EXPECT_NEAR(TextWidth("smith"), 70, 6);
}

TEST_F(StrokedFontTest, SmallFontAtSizeFiveStaysInsideItsFieldCell) {
  SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
  const int x = 80, y = 272;
  for (int code = 33; code < 256; ++code) {
    // Codes 127 to 159 are control characters in Latin-1, not printable ones.
    if (code >= 127 && code < 160) continue;
    // Wipes the previous character, so the ink measured below belongs to this one alone.
    SetFillStyle(SOLID_FILL, 0);
    Bar(0, 0, 639, 479);
    SetColor(14);
    const char text[] = {static_cast<char>(code), 0};
    OutTextXY(x, y, text);
    const Box ink = InkOf(14);
    if (ink.Empty()) continue;  // a character the font leaves blank
    EXPECT_GE(ink.Left, x - 1) << code;
    EXPECT_LE(ink.Right, x + 6) << code;
    EXPECT_GE(ink.Top, y + 2) << code;
    EXPECT_LE(ink.Bottom, y + 15) << code;
  }
}

TEST_F(StrokedFontTest, AccentedLettersAreTheBaseLetterWithAMark) {
  SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);
  SetColor(14);
  OutTextXY(100, 100, "e");
  const Box plain = InkOf(14);
  SetColor(12);
  OutTextXY(100, 100, "\xE9");  // é over the e: every pixel of the e is drawn again
  // Any pixel of the plain e that the accented letter missed would still have colour 14.
  EXPECT_TRUE(InkOf(14).Empty());
  EXPECT_LT(InkOf(12).Top, plain.Top);
}

TEST_F(StrokedFontTest, SmallVerticalCreditLineStaysInTheSidebar) {
  SetTextStyle(SMALL_FONT, VERT_DIR, 4);
  SetColor(14);
  OutTextXY(14, 235, "Slotsmith (c) A. Student, tel. 555 0123 / jgqpy");
  const Box ink = InkOf(14);
  EXPECT_GE(ink.Left, 16);   // right of the black stripe at x 12..15
  EXPECT_LT(ink.Right, 30);  // left of the title
  EXPECT_LE(ink.Bottom, 235);
  EXPECT_GE(ink.Top, 0);
  // Vertical text runs upwards from y 235, so its height on the screen is what TextWidth measures
  // along the line.
  EXPECT_NEAR(235 - ink.Top, TextWidth("Slotsmith (c) A. Student, tel. 555 0123 / jgqpy"), 3);
}

TEST_F(StrokedFontTest, TextSizeGrowsWithTheCharacterSize) {
  for (const int font : {SMALL_FONT, GOTHIC_FONT}) {
    SetTextStyle(font, HORIZ_DIR, 2);
    const int width = TextWidth("Hello"), height = TextHeight("Hello");
    SetTextStyle(font, HORIZ_DIR, 4);
    // Twice the size means twice the extent, give or take a pixel for rounding.
    EXPECT_NEAR(TextWidth("Hello"), 2 * width, 1) << font;
    EXPECT_NEAR(TextHeight("Hello"), 2 * height, 1) << font;
    EXPECT_GT(TextWidth("Hello"), TextWidth("Hell")) << font;
  }
}

TEST_F(StrokedFontTest, MissingFontFileFallsBackToTheDefaultFontAtSizeOne) {
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  SetColor(14);
  OutTextXY(30, 0, "Slot");
  std::string expected;
  // Four letters of 8 pixels cover 32 columns, x 30 to 61.
  for (int y = 0; y < 8; ++y)
    for (int x = 30; x < 62; ++x) expected += GetPixel(x, y) == 14 ? '#' : '.';

  SetStrokedFontFolder("/nonexistent-font-folder");
  // The drawing colour must survive ClearDevice, as the second text is drawn without another
  // SetColor.
  ClearDevice();
  SetTextStyle(GOTHIC_FONT, HORIZ_DIR, 5);
  OutTextXY(30, 0, "Slot");
  std::string drawn;
  for (int y = 0; y < 8; ++y)
    for (int x = 30; x < 62; ++x) drawn += GetPixel(x, y) == 14 ? '#' : '.';
  EXPECT_EQ(drawn, expected);
  EXPECT_LE(InkOf(14).Bottom, 7);  // size 1, not 5
  EXPECT_LT(InkOf(14).Right, 62);
  // Measuring must follow the fallback too: 4 letters times 8 pixels, not the requested size 5.
  EXPECT_EQ(TextWidth("Slot"), 32);
  EXPECT_EQ(TextHeight("Slot"), 8);
  // The text log keeps the style the program asked for.
  EXPECT_EQ(headless::TextLog().back().Font, GOTHIC_FONT);
  EXPECT_EQ(headless::TextLog().back().Size, 5);
}

}  // namespace
