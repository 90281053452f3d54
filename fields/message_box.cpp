#include "fields/message_box.h"

#include <climits>
#include <cmath>
#include <string>

#include "fields/number_text.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "screen/at_rest.h"
#include "screen/panel.h"

long double MessageLimit = 0;

namespace {

constexpr int BOX_X1 = 50, BOX_Y1 = 400, BOX_X2 = 600, BOX_Y2 = 430;

// The bound of codes 2 and 3, rounded. NumberText writes any int in full, so a bound beyond 16
// bits is shown as it is; only one beyond the int range (where no whole number is accepted
// either) is held at the end of that range.
std::string BoundText() {
  long double bound = std::roundl(MessageLimit);
  if (bound < static_cast<long double>(INT_MIN)) bound = static_cast<long double>(INT_MIN);
  if (bound > static_cast<long double>(INT_MAX)) bound = static_cast<long double>(INT_MAX);
  return NumberText(static_cast<int>(bound), 0);
}

// The line of each message code; empty for codes outside 1..8.
std::string MessageLine(std::uint8_t code) {
  switch (code) {
    case MSG_NO_REALS:
      return "No real numbers allowed. Press ESC.";
    case MSG_TOO_SMALL:
      return "No less than " + BoundText() + ". Press ESC.";
    case MSG_TOO_LARGE:
      return "No more than " + BoundText() + ". Press ESC.";
    case MSG_SUBJECTS_FULL:
      return "No more subjects can be opened. Press ESC.";
    case MSG_COURSES_FULL:
      return "No more courses can be opened. Press ESC.";
    case MSG_NO_FILE:
      return "File does not exist. Press ESC.";
    case MSG_CODE_IN_USE:
      return "This code is already in use. Press ESC.";
    case MSG_NEW_PAGE:
      return "Insert new page and press ESC.";
    default:
      return {};
  }
}

}  // namespace

void ShowMessage(std::uint8_t code) {
  ShowMessageLine(MessageLine(code));
}

bool SayTextLeftOut() {
  if (!TakeTextLeftOut()) return false;
  // In Latin-1, as every text of the program: e acute, sharp s, n tilde.
  ShowMessageLine("Left out: only Latin-1 letters (\xE9, \xDF, \xF1) can be used. Press ESC.");
  return true;
}

void ShowMessageLine(std::string_view line) {
  ScreenCover cover(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  DrawPanel(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, SharedPanelStyle);
  SetColor(Colour::LIGHT_RED);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  if (!line.empty()) OutTextXY(60, 412, line);

  Sound(400);
  Delay(250);
  NoSound();

  // Everything but Escape is dropped, an extended key with both of its codes.
  for (;;) {
    const int key = ReadKey();
    if (key == Key::ESCAPE) break;
    if (key == 0) ReadKey();
  }
  cover.PutBack();
}
