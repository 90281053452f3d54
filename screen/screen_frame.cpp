#include "screen/screen_frame.h"

#include "platform/graph.h"

namespace {

// Written upwards along the sidebar, below the title.
constexpr const char* CREDIT_LINE = "Slotsmith - weekly timetable planner";

}  // namespace

void DrawScreenFrame() {
  ClearDevice();

  SetFillStyle(SOLID_FILL, 1);
  Bar(0, 0, 100, SCREEN_HEIGHT - 1);
  SetFillStyle(SOLID_FILL, 0);
  Bar(4, 0, 7, SCREEN_HEIGHT - 1);
  Bar(12, 0, 15, SCREEN_HEIGHT - 1);

  SetColor(14);
  SetTextStyle(GOTHIC_FONT, HORIZ_DIR, 5);
  OutTextXY(30, 0, "Slot");
  OutTextXY(30, 30, "smith");

  SetColor(0);
  SetTextStyle(SMALL_FONT, VERT_DIR, 4);
  OutTextXY(14, 235, CREDIT_LINE);

  SetColor(0);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(70, 470, "ESC");
  SetColor(9);
  OutTextXY(108, 470, "Quit");
}
