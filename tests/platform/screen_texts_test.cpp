#include "private/screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "tests/support/screen_log.h"

namespace {

using Lines = std::vector<std::string>;

class ScreenTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartScript("");
    SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
    SetColor(14);
  }

  void Text(int x, int y, const std::string& text) {
    OutTextXY(x, y, text);
    texts.Drawn(x, y, text);
  }

  // A field's cells, one character each, as the program's text fields draw them.
  void Cells(int x, int y, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
      Text(x + 8 * static_cast<int>(i), y, text.substr(i, 1));
  }

  platform::ScreenTexts texts;
};

TEST_F(ScreenTextsTest, RowsTopToBottomTextsLeftToRight) {
  Text(300, 40, "right");
  Text(80, 40, "left");
  Text(80, 20, "Choose data input type:");
  Cells(80, 60, "ab  c   ");
  Text(80, 62, "-");  // the same row, two pixels lower, over a cell it hides
  Cells(200, 100, "    ");
  SetTextStyle(SMALL_FONT, HORIZ_DIR, 5);  // narrower than the cells of a field
  Cells(80, 140, "file.json");
  Text(300, 140, "x");
  EXPECT_EQ(texts.Reading(),
            (Lines{"Choose data input type:", "left right", "-b c", "file.json x"}));
}

// The sidebar's tall title beside a menu item a few pixels higher, and beside a question
// level with its middle: rows of their own, not one.
TEST_F(ScreenTextsTest, ATallTextIsARowOfItsOwn) {
  SetTextStyle(GOTHIC_FONT, HORIZ_DIR, 5);
  Text(30, 30, "smith");
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  Text(270, 27, "Save data");
  Text(500, 38, "Quit?");
  EXPECT_EQ(texts.Reading(), (Lines{"Save data", "smith", "Quit?"}));
}

TEST_F(ScreenTextsTest, WhatCoversATextHidesItUntilItIsBack) {
  Text(80, 100, "under the message");
  Text(80, 200, "elsewhere");
  std::vector<unsigned char> saved(ImageSize(70, 90, 300, 120));
  GetImage(70, 90, 300, 120, saved.data());
  SetFillStyle(SOLID_FILL, 7);
  Bar(70, 90, 300, 120);
  Text(80, 105, "the message");
  EXPECT_EQ(texts.Reading(), (Lines{"the message", "elsewhere"}));
  PutImage(70, 90, saved.data(), COPY_PUT);
  EXPECT_EQ(texts.Reading(), (Lines{"under the message", "elsewhere"}));
  ClearDevice();
  EXPECT_EQ(texts.Reading(), Lines{});
}

// A block caret: the cell's bar in the caret's colour, then its character again.
TEST_F(ScreenTextsTest, ABlinkingCaretChangesNothingRead) {
  Cells(100, 60, "name.json");
  const Lines before = texts.Reading();
  for (const int colour : {4, 0, 4}) {
    SetFillStyle(SOLID_FILL, colour);
    Bar(99, 62, 106, 75);
    Text(100, 60, "n");
    EXPECT_EQ(texts.Reading(), before);
  }
  EXPECT_EQ(before, Lines{"name.json"});
}

}  // namespace
