#include "screen/choice_list.h"

#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "screen/pointer.h"

ChoiceList MainMenu;

namespace {

constexpr std::uint8_t LAST_ITEM = MAX_CHOICE_ITEMS - 1;

// Every index the list uses goes through this, so a caller's index above 20 reaches item 20
// and never memory past the arrays.
std::uint8_t ClampIndex(int index) {
  if (index < 0) return 0;
  return index > LAST_ITEM ? LAST_ITEM : static_cast<std::uint8_t>(index);
}

}  // namespace

void ChoiceList::Init() {
  // LastKey keeps whatever the last run left: it is meaningful only after a run.
  ItemWidth = 100;
  ItemHeight = 20;
  ExitMode = 0;
  StopWhen = nullptr;
  NormalTextColour = 14;
  CurrentTextColour = 14;
  for (int i = 0; i < MAX_CHOICE_ITEMS; ++i) {
    ItemX[i] = 100;
    ItemY[i] = 100;
    ItemText[i].Fill(CHOICE_TEXT_LENGTH - 1);
  }
  LastIndex = 1;
  SetPanelStyle(Colour::CYAN, Colour::LIGHT_GREY, 2, ItemStyle);
  SetPanelRaised(1, ItemStyle);
}

void ChoiceList::SetNormalColour(std::uint8_t colour) {
  NormalTextColour = colour;
}

void ChoiceList::SetCurrentColour(std::uint8_t colour) {
  CurrentTextColour = colour;
}

void ChoiceList::SetItem(std::uint8_t index, std::string_view text) {
  ItemText[ClampIndex(index)].Assign(text);
}

void ChoiceList::PlaceColumn(int x, int y, int width, int height, int gap,
                             std::uint8_t last_index) {
  LastIndex = ClampIndex(last_index);
  for (int i = 0; i <= LastIndex; ++i) {
    ItemX[i] = static_cast<std::int16_t>(x);
    ItemY[i] = static_cast<std::int16_t>(y + i * (height + gap));
  }
  ItemWidth = static_cast<std::int16_t>(width);
  ItemHeight = static_cast<std::int16_t>(height);
}

void ChoiceList::PlaceRow(int x, int y, int width, int height, int gap, std::uint8_t last_index) {
  LastIndex = ClampIndex(last_index);
  for (int i = 0; i <= LastIndex; ++i) {
    ItemX[i] = static_cast<std::int16_t>(x + i * (width + gap));
    ItemY[i] = static_cast<std::int16_t>(y);
  }
  ItemWidth = static_cast<std::int16_t>(width);
  ItemHeight = static_cast<std::int16_t>(height);
}

void ChoiceList::DrawAll() {
  HidePointer();
  const std::uint8_t last = ClampIndex(LastIndex);
  for (int i = 0; i <= last; ++i) {
    // Under a notice or a question no piece of an item shows beside it.
    if (CoverMeets(ItemX[i], ItemY[i], ItemX[i] + ItemWidth, ItemY[i] + ItemHeight)) continue;
    DrawItem(static_cast<std::uint8_t>(i));
  }
  ShowPointer();
}

void ChoiceList::DrawItem(std::uint8_t index) {
  PaintItem(1, index);
}

void ChoiceList::PaintItem(std::uint8_t raised, std::uint8_t index) {
  const std::uint8_t i = ClampIndex(index);
  const int x = ItemX[i];
  const int y = ItemY[i];
  if (raised != 0) {
    DrawPanel(x, y, x + ItemWidth, y + ItemHeight, ItemStyle);
    SetColor(NormalTextColour);
  } else {
    // The style is lent as sunken for this one panel and always left raised.
    SetPanelRaised(0, ItemStyle);
    DrawPanel(x, y, x + ItemWidth, y + ItemHeight, ItemStyle);
    SetPanelRaised(1, ItemStyle);
    SetColor(CurrentTextColour);
  }
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(x + 10, y + 6, ItemText[i].Str());
}

std::uint8_t ChoiceList::HitTest() {
  ShowPointer();
  int mx = 0;
  int my = 0;
  // A click of the right button alone is ignored; a waiting key is passed on.
  int answer = MOUSE_RIGHT;
  while (answer == MOUSE_RIGHT) answer = WaitPointerOrKey(mx, my, StopWhen);
  if (answer == POINTER_KEY_WAITING) return CHOICE_ESCAPED;
  if (answer == POINTER_STOPPED) return CHOICE_STOPPED;

  // The lower index wins where panels overlap.
  std::uint8_t hit = CHOICE_NO_ITEM;
  const std::uint8_t last = ClampIndex(LastIndex);
  for (int i = 0; i <= last && hit == CHOICE_NO_ITEM; ++i) {
    if (ItemX[i] <= mx && mx <= ItemX[i] + ItemWidth && ItemY[i] <= my &&
        my <= ItemY[i] + ItemHeight) {
      hit = static_cast<std::uint8_t>(i);
    }
  }

  // A press of the middle button or of several buttons is answered where it was seen, before
  // the buttons come up (a left click has come up already). Until they do, every poll would see
  // the same press again: this list would take it again wherever the pointer slides, and the
  // next list would choose at once whatever item lies under the pointer.
  if (answer != MOUSE_LEFT) {
    int rx = 0, ry = 0, held = 0;
    while (ReadPointer(rx, ry, held)) {
    }
  }
  return hit;
}

std::uint8_t ChoiceList::Run(std::uint8_t start) {
  const std::uint8_t last = ClampIndex(LastIndex);
  std::uint8_t current = start > last ? last : start;
  PaintItem(0, current);

  // Moves the mark to `next`, repainting only the two items that change.
  auto move_to = [&](std::uint8_t next) {
    PaintItem(1, current);
    current = next;
    PaintItem(0, current);
  };

  for (;;) {
    const std::uint8_t sel = HitTest();
    if (sel == CHOICE_STOPPED) return CHOICE_STOPPED;
    if (sel == CHOICE_ESCAPED) {
      std::uint8_t code = ReadKey();
      // Extended keys are read whole; from here on only their second code counts, so the
      // plain letters H, K, M and P move the mark as the arrows do.
      if (code == 0) code = ReadKey();
      switch (code) {
        case ScanCode::UP:
        case ScanCode::LEFT:
          move_to(current > 0 ? current - 1 : last);
          break;
        case ScanCode::DOWN:
        case ScanCode::RIGHT:
          move_to(current < last ? current + 1 : 0);
          break;
        case Key::ENTER:
          LastKey = Key::ENTER;
          return current;
        case Key::ESCAPE:
          if (ExitMode == 1 || ExitMode == 3) {
            LastKey = Key::ESCAPE;
            return CHOICE_ESCAPED;
          }
          break;
        default:
          if (ExitMode == 2 || ExitMode == 3) {
            LastKey = code;
            return current;
          }
          break;
      }
    } else if (sel <= LAST_ITEM) {
      LastKey = Key::ENTER;
      move_to(sel);
      return current;
    }
    // Anything else is a click outside every item: the list goes on unchanged.
  }
}
