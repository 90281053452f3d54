/*
 * Sets colour and font for each text, whatever was drawn before.
 */
#include "private/dialog_text.h"

#include "platform/colours.h"
#include "platform/graph.h"

void DialogText(int x, int y, std::string_view text) {
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(x, y, text);
}
