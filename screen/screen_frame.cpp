/*
 * Paints the fixed frame that begins a screen and counts each painting, so a count kept earlier
 * shows whether another screen has begun since.
 */
#include "screen/screen_frame.h"

#include "platform/colours.h"
#include "platform/graph.h"

namespace {

// Written upwards along the sidebar, below the title.
constexpr const char* CREDIT_LINE = "Slotsmith - weekly timetable planner";

unsigned long frames_drawn = 0;

}  // namespace

void DrawScreenFrame() {
  ++frames_drawn;
  ClearDevice();

  SetFillStyle(SOLID_FILL, Colour::BLUE);
  Bar(0, 0, 100, SCREEN_HEIGHT - 1);
  // The black stripes go over the blue bar, so they must come after it.
  SetFillStyle(SOLID_FILL, Colour::BLACK);
  Bar(4, 0, 7, SCREEN_HEIGHT - 1);
  Bar(12, 0, 15, SCREEN_HEIGHT - 1);

  SetColor(Colour::YELLOW);
  SetTextStyle(GOTHIC_FONT, HORIZ_DIR, 5);
  OutTextXY(30, 0, "Slot");
  OutTextXY(30, 30, "smith");

  SetColor(Colour::BLACK);
  SetTextStyle(SMALL_FONT, VERT_DIR, 4);
  OutTextXY(14, 235, CREDIT_LINE);

  // Three 8-pixel letters from 70 end at 93, inside the blue bar; "Quit" starts beyond its edge at
  // 100.
  SetColor(Colour::BLACK);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(70, 470, "ESC");
  SetColor(Colour::LIGHT_BLUE);
  OutTextXY(108, 470, "Quit");
}

unsigned long ScreenFramesDrawn() {
  return frames_drawn;
}
