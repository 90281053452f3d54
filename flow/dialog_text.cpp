#include "private/dialog_text.h"

#include <cmath>

#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"

void DialogText(int x, int y, std::string_view text) {
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(x, y, text);
}

int EnteredCount(int max) {
  if (!(EnteredNumber >= 0)) return 0;  // also catches a NaN
  if (EnteredNumber >= max) return max;
  return static_cast<int>(std::lround(EnteredNumber));
}
