/*
 * Shows rows a page at a time and lets the keyboard or the mouse move among them, toggle them and
 * finish. Run draws the screen, then hands each key to Key and each left press to Press until one
 * of them answers something other than Going. Both work on current_, the current row counted over
 * the whole list, and the page shown is the one that holds it. rows_ has only the rows of that
 * page, so an index into it is the list index less the page's first row.
 */
#include "private/paged_list.h"

#include <algorithm>

#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "private/button.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"

namespace {

static_assert(PagedList::ROWS <= MAX_CHOICE_ITEMS, "every row is an item of the list");
constexpr int LIST_X = 124, LIST_Y = 124, ROW_WIDTH = 492, ROW_HEIGHT = 18, ROW_GAP = 4;
constexpr int BUTTON_Y = 402, PREVIOUS_X = 124, NEXT_X = 224, FINISH_X = 432, CANCEL_X = 532;
constexpr int PAGE_X = 322;
constexpr int ROW_TEXT_MARGIN = 8, LETTER_WIDTH = 8;  // the default font's
static_assert(2 * ROW_TEXT_MARGIN + static_cast<int>(PagedList::ROW_CHARS) * LETTER_WIDTH <=
                  ROW_WIDTH,
              "a row's line fits inside the row");

}  // namespace

// The current row is painted with `raised` 0: sunken, and in CurrentTextColour in place of its own
// colour. The style is set back to raised afterwards, because the other rows are drawn with it
// too.
void PagedList::Rows::PaintItem(std::uint8_t raised, std::uint8_t index) {
  const int x = ItemX[index], y = ItemY[index];
  SetPanelRaised(raised, ItemStyle);
  DrawPanel(x, y, x + ItemWidth, y + ItemHeight, ItemStyle);
  SetPanelRaised(1, ItemStyle);
  SetColor(raised != 0 ? Colours[index] : CurrentTextColour);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(x + ROW_TEXT_MARGIN, y + 5, Lines[index]);
}

int PagedList::Pages() const {
  // Rounds up, so ROWS rows make one page and ROWS + 1 make two. An empty list still counts as one
  // page and reads "Page 1 of 1".
  return std::max(1, (RowCount() + ROWS - 1) / ROWS);
}

// Gets the keys that Key does not handle itself.
PagedList::Answer PagedList::OtherKey(unsigned char code) {
  return code == Key::ESCAPE ? Answer::Left : Answer::Going;
}

void PagedList::DrawScreen() {
  HidePointer();
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  DrawPanel(110, 40, 630, 100, SharedPanelStyle);
  DrawPanel(110, 110, 630, 450, SharedPanelStyle);
  DrawButton(PREVIOUS_X, BUTTON_Y, "Previous");
  DrawButton(NEXT_X, BUTTON_Y, "Next");
  DrawButton(FINISH_X, BUTTON_Y, finish_label_);
  DrawButton(CANCEL_X, BUTTON_Y, CANCEL_TEXT);
  SetColor(Colour::WHITE);
  OutTextXY(124, 426, HelpLine());
  DrawHeader();
  DrawPage();
  ShowPointer();
  // Run draws the screen once before at_rest_ exists, so the first call has nothing to claim.
  if (at_rest_) at_rest_->Claim();
}

void PagedList::DrawPage() {
  HidePointer();
  // The panel's face, under the rows and the page number.
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(LIST_X, LIST_Y, LIST_X + ROW_WIDTH + 2, LIST_Y + ROWS * (ROW_HEIGHT + ROW_GAP));
  // Wipes the old page number and stops short of the finish button.
  Bar(PAGE_X, BUTTON_Y, FINISH_X - 4, BUTTON_Y + BUTTON_HEIGHT);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  const int first = Page() * ROWS;
  const int count = std::min(ROWS, RowCount() - first);
  if (count <= 0) {
    SetColor(Colour::WHITE);
    OutTextXY(LIST_X, LIST_Y + 6, EmptyLine());
  } else {
    rows_.Init();
    rows_.SetCurrentColour(Colour::YELLOW);
    // The last argument is the index of the last row, not the count; the test above keeps it from
    // falling below 0.
    rows_.PlaceColumn(LIST_X, LIST_Y, ROW_WIDTH, ROW_HEIGHT, ROW_GAP,
                      static_cast<std::uint8_t>(count - 1));
    for (int r = 0; r < count; ++r) {
      rows_.Lines[r] = RowLine(first + r);
      rows_.Colours[r] = RowColour(first + r);
    }
    rows_.DrawAll();
    const int at = current_ - first;
    // The current row is painted again as sunken, unless CoverMeets reports a cover over its
    // place.
    if (!CoverMeets(rows_.ItemX[at], rows_.ItemY[at], rows_.ItemX[at] + rows_.ItemWidth,
                    rows_.ItemY[at] + rows_.ItemHeight)) {
      rows_.PaintItem(0, static_cast<std::uint8_t>(at));
    }
  }
  SetColor(Colour::WHITE);
  OutTextXY(PAGE_X + 4, BUTTON_Y + 4,
            "Page " + std::to_string(Page() + 1) + " of " + std::to_string(Pages()));
  ShowPointer();
}

// Steps past either end wrap round: in a list of 25 rows, -1 becomes 24 and 25 becomes 0. A move
// within the page repaints two rows, a move to another page redraws the page.
void PagedList::MoveTo(int row) {
  const int count = RowCount();
  if (count == 0) return;
  row = row < 0 ? count - 1 : row >= count ? 0 : row;
  const int page = Page();
  const int before = current_;
  current_ = row;
  if (row / ROWS != page) {
    DrawPage();
    return;
  }
  HidePointer();
  // The old row is raised before the new one is sunk; when both are the same row, it must end up
  // sunken.
  rows_.PaintItem(1, static_cast<std::uint8_t>(before - page * ROWS));
  rows_.PaintItem(0, static_cast<std::uint8_t>(current_ - page * ROWS));
  ShowPointer();
}

PagedList::Answer PagedList::Key() {
  const unsigned char code = ReadKey();
  // This is -1 for an empty list; MoveTo then returns before using the row, and Space is tested
  // below.
  const int last = RowCount() - 1;
  // A zero announces a special key, whose scan code is the next byte and has to be read as well.
  if (code == 0) {
    switch (ReadKey()) {
      case ScanCode::UP:
        MoveTo(current_ - 1);
        break;
      case ScanCode::DOWN:
        MoveTo(current_ + 1);
        break;
      case ScanCode::LEFT:
      case ScanCode::PAGE_UP:
        // Page moves stop at the first or last row, unlike the single steps above, which wrap.
        MoveTo(std::max(0, current_ - ROWS));
        break;
      case ScanCode::RIGHT:
      case ScanCode::PAGE_DOWN:
        MoveTo(std::min(last, current_ + ROWS));
        break;
      case ScanCode::HOME:
        MoveTo(0);
        break;
      case ScanCode::END:
        MoveTo(last);
        break;
      default:
        break;
    }
    return Answer::Going;
  }
  if (code == Key::ENTER) return Finish();
  if (code == Key::SPACE) {
    if (last >= 0) Toggle(current_);
    return Answer::Going;
  }
  return OtherKey(code);
}

PagedList::Answer PagedList::Press(int x, int y) {
  if (OnButton(PREVIOUS_X, BUTTON_Y, x, y)) {
    // The press is followed before the page is tested, so the button reacts on the first page too.
    if (FollowButtonPress(PREVIOUS_X, BUTTON_Y, "Previous") && Page() > 0) {
      MoveTo((Page() - 1) * ROWS);
    }
    return Answer::Going;
  }
  if (OnButton(NEXT_X, BUTTON_Y, x, y)) {
    if (FollowButtonPress(NEXT_X, BUTTON_Y, "Next") && Page() + 1 < Pages()) {
      MoveTo((Page() + 1) * ROWS);
    }
    return Answer::Going;
  }
  if (OnButton(FINISH_X, BUTTON_Y, x, y)) {
    return FollowButtonPress(FINISH_X, BUTTON_Y, finish_label_) ? Finish() : Answer::Going;
  }
  if (OnButton(CANCEL_X, BUTTON_Y, x, y)) {
    return FollowButtonPress(CANCEL_X, BUTTON_Y, CANCEL_TEXT) ? Answer::Left : Answer::Going;
  }
  int buttons = 0;
  // Waits for the button to come up; the row is then found from x and y as this loop leaves them.
  while (ReadPointer(x, y, buttons)) {
  }
  const int first = Page() * ROWS;
  const int count = std::min(ROWS, RowCount() - first);
  for (int r = 0; r < count; ++r) {
    // The rows stand ROW_GAP pixels apart, so a point between two of them toggles neither.
    if (x >= rows_.ItemX[r] && x <= rows_.ItemX[r] + rows_.ItemWidth && y >= rows_.ItemY[r] &&
        y <= rows_.ItemY[r] + rows_.ItemHeight) {
      // Set before Toggle, so that a repaint made there shows this row as the current one.
      current_ = first + r;
      Toggle(first + r);
      break;
    }
  }
  return Answer::Going;
}

PagedList::Answer PagedList::Run() {
  DrawScreen();
  // The choosers' notices stand over this screen at rest.
  at_rest_.emplace([this] { DrawScreen(); });
  for (;;) {
    Answer answer = Answer::Going;
    ShowPointer();
    // The keyboard comes first: a key and a press at the same moment count as the key.
    int x = 0, y = 0, buttons = 0;
    while (!KeyPressed() && !ReadPointer(x, y, buttons)) {
    }
    if (KeyPressed()) {
      HidePointer();
      answer = Key();
    } else if (buttons == MOUSE_LEFT) {
      // The pointer stays visible during a press so that the user can see where the button is let
      // go; a key hides it first.
      answer = Press(x, y);
      HidePointer();
    } else {
      // Other buttons do nothing; their press is not seen again.
      while (ReadPointer(x, y, buttons)) {
      }
      HidePointer();
    }
    if (answer != Answer::Going) return answer;
  }
}
