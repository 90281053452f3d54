#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "platform/headless.h"
#include "tests/support/screen_log.h"

namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartScript("");
    SetColor(14);
  }
};

// The box (x1..x2, y1..y2) as rows of '#' (drawn in 14) and '.'.
std::string Mask(int x1, int y1, int x2, int y2) {
  std::string rows;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) rows += GetPixel(x, y) == 14 ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

// The letter A of the console font, as it is drawn at size 1.
const char* const LETTER_A =
    "..###...\n"
    ".##.##..\n"
    "##...##.\n"
    "#######.\n"
    "##...##.\n"
    "##...##.\n"
    "##...##.\n"
    "........\n";

TEST_F(TextTest, DefaultFontDrawsTheConsoleGlyph) {
  OutTextXY(100, 50, "A");
  EXPECT_EQ(Mask(100, 50, 107, 57), LETTER_A);
  EXPECT_EQ(TextWidth("AAA"), 24);
  EXPECT_EQ(TextHeight("A"), 8);
}

TEST_F(TextTest, SizeTwoDrawsEachDotTwiceAndAdvancesSixteen) {
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 2);
  OutTextXY(0, 0, "AA");
  const std::string big = Mask(0, 0, 15, 15);
  std::string expected;
  for (int row = 0; row < 8; ++row) {
    std::string line;
    for (int column = 0; column < 8; ++column) line += std::string(2, LETTER_A[row * 9 + column]);
    expected += line + "\n" + line + "\n";
  }
  EXPECT_EQ(big, expected);
  EXPECT_EQ(Mask(16, 0, 31, 15), expected);
  EXPECT_EQ(TextWidth("AA"), 32);
  EXPECT_EQ(TextHeight("AA"), 16);
}

TEST_F(TextTest, LatinOneLettersComeThroughTheUnicodeTable) {
  OutTextXY(0, 0, "e");
  OutTextXY(8, 0, "\xE9");  // é
  const std::string plain = Mask(0, 0, 7, 7), accented = Mask(8, 0, 15, 7);
  // The same letter below its accent, and an accent above where the plain letter has nothing.
  EXPECT_EQ(accented.substr(2 * 9), plain.substr(2 * 9));
  EXPECT_EQ(plain.substr(0, 2 * 9), "........\n........\n");
  EXPECT_NE(accented.substr(0, 2 * 9), plain.substr(0, 2 * 9));
}

TEST_F(TextTest, VerticalTextIsTurnedCounterClockwiseAndReadsUpwards) {
  SetTextStyle(DEFAULT_FONT, VERT_DIR, 1);
  OutTextXY(200, 100, "AA");
  // Column c of the upright glyph becomes row 100 - c; its row r becomes column 200 + r.
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      const bool dot = LETTER_A[row * 9 + column] == '#';
      EXPECT_EQ(GetPixel(200 + row, 100 - column) == 14, dot) << row << "," << column;
      EXPECT_EQ(GetPixel(200 + row, 92 - column) == 14, dot) << row << "," << column;
    }
  EXPECT_EQ(GetPixel(200, 101), 0);
}

}  // namespace
