/*
 * Checks how pointer and key input is reported, and how the two pointer shapes look. Each case
 * starts the headless platform with a script of events, calls one of the pointer functions and
 * compares the answer. The waiting tests look at the returned value, the position and the state
 * left behind; the shape test compares presented pixels around the pointer position.
 */
#include "screen/pointer.h"

#include <gtest/gtest.h>

#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

TEST(WaitPointerOrKey, AnswersButtonsAndKeys) {
  // The result is a sum of buttons, left 1, right 2 and middle 4, or 255 for a key. Left alone is
  // answered at its release, with the release position: pressed at 10,10 and released at 50,60 it
  // gives 50,60. The others are answered at the press.
  struct Case {
    const char* Name;
    const char* Script;
    bool ShownBefore;  // the caller showed the pointer first, as HitTest does
    int Result, X, Y;
  } const cases[] = {
      {"left counts at the release", "press 10 10 left\nrelease 50 60", false, 1, 50, 60},
      {"right at once", "press 30 40 right\nrelease 70 80", false, 2, 30, 40},
      {"left and right at once", "press 30 40 left+right\nrelease 90 90", true, 3, 30, 40},
      {"middle at once", "press 5 6 middle\nrelease 7 8", false, 4, 5, 6},
      {"a waiting key leaves x and y", "key a", false, 255, -7, -9},
      {"a key after a move keeps the move", "move 20 30\nkey a", true, 255, 20, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    headless::Start(c.Script);
    if (c.ShownBefore) ShowPointer();
    // Values that no scripted event uses, so an untouched x or y can be told from a reported one.
    int x = -7, y = -9;
    EXPECT_EQ(WaitPointerOrKey(x, y), c.Result);
    EXPECT_EQ(x, c.X);
    EXPECT_EQ(y, c.Y);
    EXPECT_EQ(MouseCounter(), -1) << "the pointer is hidden on return";
    if (c.Result == 255) {
      ASSERT_TRUE(KeyPressed()) << "the key is left for the caller";
      EXPECT_EQ(ReadKey(), 'a');
    }
  }
}

TEST(ReadPointer, ReportsTheMiddleButton) {
  headless::Start("press 12 34 middle");
  int x = 0, y = 0, buttons = 0;
  while (!ReadPointer(x, y, buttons)) {
  }
  EXPECT_EQ(buttons, 4);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
}

// Landmark pixels of the two shapes around their hot spots, over a blue screen: white, black,
// or the screen showing through.
TEST(PointerShapes, HotSpotsAndMasks) {
  enum Look { WHITE, BLACK, SCREEN };
  struct Case {
    bool Text;
    int Dx, Dy;  // from the pointer position
    Look Expected;
  } const cases[] = {
      {false, 0, 0, WHITE},  {false, 1, 0, WHITE},  {false, 2, 0, SCREEN},  {false, -1, 0, SCREEN},
      {false, 1, 2, BLACK},  {false, 0, 12, WHITE}, {false, 4, 13, SCREEN}, {false, 5, 13, WHITE},
      {false, 7, 13, BLACK}, {false, 8, 14, WHITE}, {true, 0, 0, WHITE},    {true, -1, 0, BLACK},
      {true, -2, 0, WHITE},  {true, 1, 0, SCREEN},  {true, -8, -8, SCREEN}, {true, -4, -8, WHITE},
      {true, -4, -7, WHITE}, {true, -3, -7, BLACK}, {true, 2, 7, WHITE},    {true, 3, 7, SCREEN},
  };
  const int px = 200, py = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.Text ? "text " : "arrow ") << c.Dx << "," << c.Dy);
    headless::Start("move 200 150");
    SetFillStyle(SOLID_FILL, 1);
    Bar(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    // Samples of white and black, far from the pointer. Comparing against them keeps the test on
    // presented colours, without fixed RGB values.
    PutPixel(600, 400, 15);
    PutPixel(601, 400, 0);
    int x = 0, y = 0;
    GetPointerPosition(x, y);
    ASSERT_EQ(x, px);
    if (c.Text) {
      SetTextPointer();
    } else {
      SetArrowPointer();
    }
    ShowPointer();
    const headless::Rgb seen = headless::PresentedPixel(px + c.Dx, py + c.Dy);
    // The same pixel without the pointer drawn over it, which is what must show through where the
    // shape is transparent.
    const headless::Rgb screen = headless::PresentedPixel(px + c.Dx, py + c.Dy, false);
    const headless::Rgb expected = c.Expected == WHITE   ? headless::PresentedPixel(600, 400)
                                   : c.Expected == BLACK ? headless::PresentedPixel(601, 400)
                                                         : screen;
    EXPECT_EQ(seen, expected);
  }
}

}  // namespace
