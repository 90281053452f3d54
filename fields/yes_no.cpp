#include <string_view>

#include "fields/message_box.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "screen/at_rest.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"

std::uint8_t AskYesNo(std::string_view question) {
  ChoiceList list;
  // Over a screen at rest the screen comes back afterwards; otherwise the area is left black.
  ScreenCover cover(435, 25, 602, 115, false);
  DrawPanel(435, 25, 602, 115, SharedPanelStyle);

  // Centred on x 518, the middle of the panel.
  SetColor(Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  const int length = static_cast<int>(question.size());
  OutTextXY(518 - (length / 2) * 8, 37, question);

  list.SetNormalColour(Colour::LIGHT_GREEN);
  list.SetCurrentColour(Colour::LIGHT_GREEN);
  list.SetItem(0, " Yes");
  list.SetItem(1, " No");
  list.PlaceColumn(487, 55, 63, 20, 5, 1);
  list.ExitMode = 0;  // only Enter or a click answers
  list.DrawAll();
  ShowPointer();
  const std::uint8_t answer = list.Run(1);  // No is preselected

  SetFillStyle(SOLID_FILL, Colour::BLACK);
  Bar(435, 25, 602, 115);
  cover.PutBack();
  return answer;
}
