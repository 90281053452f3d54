#include "platform/mouse.h"

#include <gtest/gtest.h>

#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/keyboard.h"

namespace {

TEST(MouseTest, CounterStartsHiddenAndNeverGoesAboveZero) {
  headless::Start("");
  struct Step {
    bool show;
    int counter;
  };
  const Step steps[] = {{true, 0}, {true, 0}, {false, -1}, {false, -2}, {true, -1}, {true, 0}};
  EXPECT_EQ(MouseCounter(), -1);
  EXPECT_TRUE(MousePresent());
  for (const Step& step : steps) {
    step.show ? MouseShowPointer() : MouseHidePointer();
    EXPECT_EQ(MouseCounter(), step.counter);
  }
}

TEST(MouseTest, PointerIsComposedOnlyWhenPresentedAndOnlyAtZero) {
  headless::Start("move 100 100");
  int x = 0, y = 0, buttons = 0;
  MouseGetState(x, y, buttons);
  ASSERT_EQ(x, 100);
  // One row of four pixels, one for each mask combination, over colour 1; hot spot (1, 0).
  PointerShape shape;
  shape.HotX = 1;
  for (auto& row : shape.ScreenMask) row = 0xFFFF;
  shape.ScreenMask[0] = 0x3FFF;   // columns 0, 1 cleared
  shape.PointerMask[0] = 0x5000;  // columns 1, 3 set
  MouseSetShape(shape);
  SetFillStyle(SOLID_FILL, 1);
  Bar(90, 90, 110, 110);
  struct Case {
    int x;
    headless::Rgb colour;
  };
  const Case cases[] = {
      {99, {0, 0, 0}},         // AND 0, XOR 0: black
      {100, {255, 255, 255}},  // AND 0, XOR 1: white
      {101, {0, 0, 170}},      // AND 1, XOR 0: the screen's own blue
      {102, {255, 255, 85}},   // AND 1, XOR 1: inverted, colour 1 becomes 14
  };
  for (const Case& c : cases)
    EXPECT_EQ(headless::PresentedPixel(c.x, 100), (headless::Rgb{0, 0, 170}));
  MouseShowPointer();
  for (const Case& c : cases) {
    EXPECT_EQ(headless::PresentedPixel(c.x, 100), c.colour) << c.x;
    EXPECT_EQ(headless::PresentedPixel(c.x, 100, false), (headless::Rgb{0, 0, 170})) << c.x;
    EXPECT_EQ(GetPixel(c.x, 100), 1);
  }
  MouseHidePointer();
  EXPECT_EQ(headless::PresentedPixel(100, 100), (headless::Rgb{0, 0, 170}));
}

TEST(MouseTest, WithoutAPointingDeviceEveryCallDoesNothing) {
  headless::Start("click 10 10\nkey a", {.OutDir = {}, .Mouse = false});
  EXPECT_FALSE(MousePresent());
  MouseShowPointer();
  EXPECT_EQ(MouseCounter(), -1);
  int x = 7, y = 8, buttons = 5;
  MouseGetState(x, y, buttons);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(x, 7);
  // The click is passed over and the key behind it arrives.
  EXPECT_TRUE(KeyPressed());
}

}  // namespace
