#include "screen/at_rest.h"

#include <gtest/gtest.h>

#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "screen/screen_frame.h"

namespace {

// A screen of two lines, at y 100 and y 200, and a cover over y 196 to 300: the second line is
// cut, the first is not.
constexpr int COVER_X1 = 50, COVER_Y1 = 196, COVER_X2 = 600, COVER_Y2 = 300;
void DrawTwoLines() {
  DrawScreenFrame();
  SetColor(Colour::WHITE);
  OutTextXY(200, 100, "whole line");
  OutTextXY(200, 200, "cut line");
}
int WhiteIn(int x1, int y1, int x2, int y2) {
  int white = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) white += GetPixel(x, y) == Colour::WHITE ? 1 : 0;
  return white;
}
int WhiteOfFirstLine() {
  return WhiteIn(200, 100, 300, 107);
}
int WhiteOfSecondLine() {
  return WhiteIn(200, 192, 300, 207);
}

// Under a cover the screen shows at rest: what the cover cuts is gone, the rest stays, and
// nothing of it is reported as drawn anew; PutBack gives the screen back as it was.
TEST(ScreenAtRestTest, ACoverStandsOverTheScreenAtRestAndPutsItBack) {
  headless::Start("");
  DrawTwoLines();
  const ScreenAtRest rest(DrawTwoLines);
  const int first = WhiteOfFirstLine(), second = WhiteOfSecondLine();
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  const std::size_t texts = headless::TextLog().size();

  ScreenCover cover(COVER_X1, COVER_Y1, COVER_X2, COVER_Y2);
  EXPECT_EQ(WhiteOfFirstLine(), first);
  EXPECT_EQ(WhiteOfSecondLine(), 0);
  EXPECT_EQ(headless::TextLog().size(), texts);
  EXPECT_FALSE(CoverMeets(0, 0, 639, 479)) << "the cover is lifted once the screen is drawn";
  SetFillStyle(SOLID_FILL, Colour::RED);
  Bar(COVER_X1, COVER_Y1, COVER_X2, COVER_Y2);  // the notice
  cover.PutBack();
  EXPECT_EQ(WhiteOfSecondLine(), second);
  EXPECT_EQ(GetPixel(400, 250), Colour::BLACK);
}

// Only the innermost screen counts, and only while it is the one shown: once another screen's
// frame is drawn, a cover keeps and puts back its own rectangle (or, for a question, nothing)
// until the screen claims the picture again.
TEST(ScreenAtRestTest, OnlyTheScreenShownCounts) {
  headless::Start("");
  int outer_draws = 0, inner_draws = 0;
  DrawTwoLines();
  ScreenAtRest outer([&] {
    ++outer_draws;
    DrawTwoLines();
  });
  {
    DrawTwoLines();
    const ScreenAtRest inner([&] {
      ++inner_draws;
      DrawTwoLines();
    });
    ScreenCover(COVER_X1, COVER_Y1, COVER_X2, COVER_Y2).PutBack();
    EXPECT_EQ(inner_draws, 1);
  }
  // The inner screen has gone and drew its frame after the outer one's.
  ScreenCover stale(COVER_X1, COVER_Y1, COVER_X2, COVER_Y2, false);
  EXPECT_EQ(outer_draws, 0);
  EXPECT_GT(WhiteOfSecondLine(), 0) << "the screen is as it was";
  SetFillStyle(SOLID_FILL, Colour::RED);
  Bar(COVER_X1, COVER_Y1, COVER_X2, COVER_Y2);
  stale.PutBack();
  EXPECT_EQ(GetPixel(400, 250), Colour::RED) << "a question's area is left as it leaves it";

  DrawTwoLines();
  outer.Claim();
  ScreenCover(COVER_X1, COVER_Y1, COVER_X2, COVER_Y2).PutBack();
  EXPECT_EQ(outer_draws, 1);
  EXPECT_EQ(inner_draws, 1);
}

}  // namespace
