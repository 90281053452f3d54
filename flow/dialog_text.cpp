#include "flow/dialog_text.h"

#include <cmath>
#include <vector>

#include "model/shared_values.h"
#include "platform/clock.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "screen/panel.h"

void DialogText(int x, int y, std::string_view text) {
  SetColor(10);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(x, y, text);
}

int EnteredCount(int max) {
  if (!(EnteredNumber >= 0)) return 0;  // also catches a NaN
  if (EnteredNumber >= max) return max;
  return static_cast<int>(std::lround(EnteredNumber));
}

void ShowNoticeLine(std::string_view line) {
  std::vector<unsigned char> saved(ImageSize(50, 400, 600, 430));
  GetImage(50, 400, 600, 430, saved.data());
  DrawPanel(50, 400, 600, 430, SharedPanelStyle);
  SetColor(12);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(60, 412, line);
  Sound(400);
  Delay(250);
  NoSound();
  while (ReadKey() != 27) {
  }
  PutImage(50, 400, saved.data(), COPY_PUT);
}
