/*
 * Runs a form of text, choice and button cells: it draws them, moves a single focus between them
 * and reads keys and mouse until the form is confirmed, cancelled or asked for another page. Run
 * loops over input and hands it to Press, ExtendedKey or PlainKey, which return an end, or nothing
 * to keep the loop going. Moving the focus and confirming both pass through Leave, so a cell whose
 * content is refused keeps the focus. The owner fills Cells and sets its callbacks before Run;
 * Focus, selected_ and caret_on_ are the state shared by typing and drawing.
 */
#include "private/entry_form.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "fields/message_box.h"
#include "fields/text_field.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "screen/pointer.h"
#include "services/notice_panel.h"

namespace {

constexpr int CELL_HEIGHT = 14;

// Each character takes 8 pixels, with a margin of 4 on both sides: a cell of 5 characters at X 232
// has its text from 236 to 275 and its right edge at 279.
int CellRight(const FormCell& c) {
  return c.X + 8 * c.Chars + 7;
}

const std::string& Shown(const FormCell& c) {
  return c.Kind == CellKind::Choice ? c.Choices[static_cast<std::size_t>(c.Choice)] : c.Text;
}

// Times are compared on a cycle of 6000 hundredths, so a wrap between the two readings does no
// harm: last 5980 and now 40 give 60, which is due. Adding 6000 first keeps the unsigned
// subtraction from going below zero.
bool BlinkDue(unsigned last, unsigned now) {
  return (now + 6000 - last) % 6000 > 50;
}

}  // namespace

void EntryForm::DrawCell(int cell, bool focused, bool selected, bool caret) {
  const FormCell& c = Cells[static_cast<std::size_t>(cell)];
  const int x2 = CellRight(c);
  const int y2 = c.Y + CELL_HEIGHT;
  if (CoverMeets(c.X, c.Y, x2, y2)) return;  // under a notice: no piece of a cell beside it
  HidePointer();
  if (c.Kind == CellKind::Button) {
    DrawButton(c.X, c.Y, c.Text, focused ? ButtonLook::Focused : ButtonLook::Raised);
    ShowPointer();
    return;
  }
  // The focused cell stands out in blue; its text is white on light blue while a typed
  // character would replace it.
  SetFillStyle(SOLID_FILL, focused ? Colour::BLUE : Colour::BLACK);
  Bar(c.X, c.Y, x2, y2);
  SetColor(focused ? Colour::YELLOW : Colour::LIGHT_GREY);
  MoveTo(c.X, c.Y);
  LineTo(x2, c.Y);
  LineTo(x2, y2);
  LineTo(c.X, y2);
  LineTo(c.X, c.Y);
  const std::string& text = Shown(c);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  if (focused && selected && !text.empty()) {
    SetFillStyle(SOLID_FILL, Colour::LIGHT_BLUE);
    Bar(c.X + 3, c.Y + 2, c.X + 4 + 8 * static_cast<int>(text.size()), c.Y + 12);
    SetColor(Colour::WHITE);
  } else {
    SetColor(Colour::YELLOW);
  }
  OutTextXY(c.X + 4, c.Y + 4, text);
  // A full cell shows no caret, since there is no room for another character. The caret's off
  // phase is drawn in the cell's own blue, which erases it.
  if (focused && c.Kind == CellKind::Text && !selected && static_cast<int>(text.size()) < c.Chars) {
    SetColor(caret ? Colour::WHITE : Colour::BLUE);
    const int cx = c.X + 4 + 8 * static_cast<int>(text.size());
    Line(cx, c.Y + 11, cx + 6, c.Y + 11);
  }
  ShowPointer();
}

// A Focus of -1 matches no cell, so the form can be shown before any cell has the keyboard. Cancel
// is not one of Cells and is drawn separately; the focus cannot reach it.
void EntryForm::DrawAll() {
  for (int i = 0; i < static_cast<int>(Cells.size()); ++i) {
    DrawCell(i, i == Focus, selected_, caret_on_);
  }
  HidePointer();
  DrawButton(CancelX, CancelY, CANCEL_TEXT);
  ShowPointer();
}

// Tests the focused cell and returns whether the focus may go. An accepted text is put in its tidy
// form, and Changed is told only if that altered it; a refused one stays as typed and selected, so
// the next character replaces it.
bool EntryForm::Leave() {
  const std::string problem = CheckCell ? CheckCell(Focus) : std::string();
  if (problem.empty()) {
    FormCell& cell = Cells[static_cast<std::size_t>(Focus)];
    if (Tidy && cell.Kind == CellKind::Text) {
      const std::string before = cell.Text;
      Tidy(cell);
      if (cell.Text != before && Changed) Changed(Focus);
    }
    return true;
  }
  ShowNotice(problem);
  selected_ = true;
  DrawCell(Focus, true, selected_, caret_on_);
  return false;
}

void EntryForm::Move(int to) {
  if (to == Focus) {
    // Back to the same cell after a refusal: its text is selected again, so that typing
    // replaces it.
    selected_ = true;
    DrawCell(Focus, true, selected_, caret_on_);
    return;
  }
  // Vertical gives -1 when no cell lies in another row.
  if (to < 0) return;
  // Leave works on Focus, so it has to run before Focus is changed.
  if (!Leave()) return;
  const int from = Focus;
  Focus = to;
  selected_ = true;
  DrawCell(from, false, false, false);
  DrawCell(Focus, true, selected_, caret_on_);
  if (FocusMoved) FocusMoved(Focus);
}

// The remainder of a negative number is negative in C++, hence the second one: from cell 0 of 21,
// step -1 gives -1, then 20, the last cell.
int EntryForm::Next(int step) const {
  const int n = static_cast<int>(Cells.size());
  return ((Focus + step) % n + n) % n;
}

// The cell in the nearest row above (step -1) or below (+1) whose left edge is closest to
// the focused cell's; the rows wrap around.
int EntryForm::Vertical(int step) const {
  const FormCell& here = Cells[static_cast<std::size_t>(Focus)];
  int best = -1, best_rows = 0, best_dx = 0;
  for (int i = 0; i < static_cast<int>(Cells.size()); ++i) {
    const FormCell& c = Cells[static_cast<std::size_t>(i)];
    if (c.Row == here.Row) continue;
    int rows = (c.Row - here.Row) * step;
    // With rows 0 to 8 and 100, going up from row 0 gives 900 for row 100 and 992 for row 8, so
    // row 100 is taken. Row numbers must differ by less than 1000 for this to hold.
    if (rows < 0) rows += 1000;  // wrapped: after every row on the right side
    const int dx = std::abs(c.X - here.X);
    if (best < 0 || rows < best_rows || (rows == best_rows && dx < best_dx)) {
      best = i;
      best_rows = rows;
      best_dx = dx;
    }
  }
  return best;
}

// The edges count as part of a cell; -1 means that no cell is there.
int EntryForm::CellAt(int x, int y) const {
  for (int i = 0; i < static_cast<int>(Cells.size()); ++i) {
    const FormCell& c = Cells[static_cast<std::size_t>(i)];
    if (x >= c.X && x <= CellRight(c) && y >= c.Y && y <= c.Y + CELL_HEIGHT) return i;
  }
  return -1;
}

// Wraps at both ends. The cell must have at least one choice, or the remainder divides by zero.
void EntryForm::StepChoice(int step) {
  FormCell& c = Cells[static_cast<std::size_t>(Focus)];
  const int n = static_cast<int>(c.Choices.size());
  c.Choice = ((c.Choice + step) % n + n) % n;
}

void EntryForm::Type(unsigned char key) {
  FormCell& c = Cells[static_cast<std::size_t>(Focus)];
  if (c.Kind == CellKind::Choice) {
    if (key == ' ') {
      StepChoice(1);
    } else if (key == Key::BACKSPACE) {
      c.Choice = 0;
    } else {
      // The next choice after the current one that starts with the typed letter.
      const int n = static_cast<int>(c.Choices.size());
      // The search starts after the current choice and comes to it last, so repeating a letter
      // walks through the choices that share it, such as Tue and Thu.
      for (int k = 1; k <= n; ++k) {
        const int i = (c.Choice + k) % n;
        const std::string& s = c.Choices[static_cast<std::size_t>(i)];
        if (!s.empty() && std::tolower(static_cast<unsigned char>(s[0])) == std::tolower(key)) {
          c.Choice = i;
          break;
        }
      }
    }
  } else if (c.Kind == CellKind::Text) {
    // Backspace takes off one character even when the text is selected; only a typed character
    // replaces the whole.
    if (key == Key::BACKSPACE) {
      if (!c.Text.empty()) c.Text.pop_back();
    } else {
      if (selected_) c.Text.clear();
      if (static_cast<int>(c.Text.size()) < c.Chars) c.Text.push_back(static_cast<char>(key));
    }
  } else {
    return;
  }
  selected_ = false;
  caret_on_ = true;
  DrawCell(Focus, true, selected_, caret_on_);
  if (Changed) Changed(Focus);
}

// The focused cell is checked and tidied first, then every cell, because one that never had the
// focus has not been through Leave. CheckForm comes last and can rely on each cell being
// acceptable by itself.
bool EntryForm::Confirm() {
  if (!Leave()) return false;
  for (int i = 0; i < static_cast<int>(Cells.size()); ++i) {
    const std::string problem = CheckCell ? CheckCell(i) : std::string();
    if (!problem.empty()) {
      ShowNotice(problem);
      Move(i);
      return false;
    }
  }
  // Starts as the focused cell, so a CheckForm that names no cell leaves the focus where it is.
  int cell = Focus;
  const std::string problem = CheckForm ? CheckForm(cell) : std::string();
  if (problem.empty()) return true;
  ShowNotice(problem);
  Move(cell);
  return false;
}

bool EntryForm::Cancel() {
  if (!AskQuit) return true;
  HidePointer();
  const bool yes = AskYesNo("Quit?") == 0;
  // After a No the owner's screen is redrawn first and the cells over it; the other order would
  // paint over the cells.
  if (!yes) {
    if (Redraw) Redraw();
    DrawAll();
    ShowPointer();
  }
  return yes;
}

std::optional<FormEnd> EntryForm::ConfirmEnd() {
  if (Confirm()) return FormEnd::Confirmed;
  return std::nullopt;
}

std::optional<FormEnd> EntryForm::CancelEnd() {
  if (Cancel()) return FormEnd::Cancelled;
  return std::nullopt;
}

// Needs only the focused cell to be acceptable; the other cells and CheckForm are left for
// Confirm.
std::optional<FormEnd> EntryForm::PageEnd() {
  if (PageCell >= 0 && Leave()) return FormEnd::Page;
  return std::nullopt;
}

void EntryForm::BlinkCaret() {
  const unsigned now = ClockHundredths();
  if (!BlinkDue(last_blink_, now)) return;
  caret_on_ = !caret_on_;
  last_blink_ = now;
  DrawCell(Focus, true, selected_, caret_on_);
}

// A press on Done, the page cell or Cancel is followed until release and does not move the focus,
// so confirming still checks the cell being edited.
std::optional<FormEnd> EntryForm::Press(int x, int y) {
  if (DoneCell >= 0 && CellAt(x, y) == DoneCell) {
    const FormCell& done = Cells[static_cast<std::size_t>(DoneCell)];
    const ButtonLook rest = Focus == DoneCell ? ButtonLook::Focused : ButtonLook::Raised;
    if (FollowButtonPress(done.X, done.Y, done.Text, rest)) return ConfirmEnd();
    return std::nullopt;
  }
  if (PageCell >= 0 && CellAt(x, y) == PageCell) {
    const FormCell& page = Cells[static_cast<std::size_t>(PageCell)];
    const ButtonLook rest = Focus == PageCell ? ButtonLook::Focused : ButtonLook::Raised;
    if (FollowButtonPress(page.X, page.Y, page.Text, rest)) return PageEnd();
    return std::nullopt;
  }
  if (OnButton(CancelX, CancelY, x, y)) {
    if (FollowButtonPress(CancelX, CancelY, CANCEL_TEXT)) return CancelEnd();
    return std::nullopt;
  }
  // Elsewhere a click counts where the button comes up.
  int buttons = 0;
  while (ReadPointer(x, y, buttons)) {
  }
  const int hit = CellAt(x, y);
  // The first click on a choice cell gives it the focus; a further one steps it as Space does. A
  // release over Done or the page cell after a press elsewhere does nothing.
  if (hit >= 0 && hit == Focus && Cells[static_cast<std::size_t>(hit)].Kind == CellKind::Choice) {
    Type(' ');
  } else if (hit >= 0 && hit != DoneCell && hit != PageCell) {
    Move(hit);
  }
  return std::nullopt;
}

// Unlike Backspace, this empties the cell in one go; a choice returns to its first entry.
void EntryForm::EmptyCell() {
  FormCell& c = Cells[static_cast<std::size_t>(Focus)];
  if (c.Kind == CellKind::Button) return;
  if (c.Kind == CellKind::Text) c.Text.clear();
  if (c.Kind == CellKind::Choice) c.Choice = 0;
  selected_ = false;
  DrawCell(Focus, true, selected_, caret_on_);
  if (Changed) Changed(Focus);
}

std::optional<FormEnd> EntryForm::ExtendedKey(int scan) {
  switch (scan) {
    case ScanCode::SHIFT_TAB:
    case ScanCode::LEFT:
      Move(Next(-1));
      break;
    case ScanCode::RIGHT:
      Move(Next(1));
      break;
    case ScanCode::UP:
      Move(Vertical(-1));
      break;
    case ScanCode::DOWN:
      Move(Vertical(1));
      break;
    case ScanCode::HOME:
      Move(0);
      break;
    case ScanCode::END:
      if (DoneCell >= 0) Move(DoneCell);
      break;
    case ScanCode::F10:
      return ConfirmEnd();
    case ScanCode::PAGE_UP:
    case ScanCode::PAGE_DOWN:
      return PageEnd();
    case ScanCode::DELETE:
      EmptyCell();
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<FormEnd> EntryForm::PlainKey(unsigned char key) {
  if (key == Key::ESCAPE) return CancelEnd();
  if (key == Key::CTRL_ENTER) return ConfirmEnd();
  // The tests for the Done and page cells must precede the general Enter below, which would merely
  // move on to the next cell.
  if (key == Key::ENTER && Focus == DoneCell) return ConfirmEnd();
  if ((key == Key::ENTER || key == ' ') && Focus == PageCell) return PageEnd();
  if (key == Key::ENTER || key == Key::TAB) {
    Move(Next(1));
  } else if (key == Key::BACKSPACE || key >= Key::SPACE) {
    if (key == ' ' && Focus == DoneCell) return ConfirmEnd();
    // Type would store the code of Ctrl+Backspace as a character.
    if (key != Key::CTRL_BACKSPACE) Type(key);
  }
  return std::nullopt;
}

// The start cell must be a valid index, as the focused cell is read without a check.
FormEnd EntryForm::Run(int start) {
  Focus = start;
  selected_ = true;
  caret_on_ = true;
  DrawAll();
  ShowPointer();
  last_blink_ = ClockHundredths();

  std::optional<FormEnd> end;
  while (!end) {
    if (!KeyPressed()) {
      SayTextLeftOut();
      BlinkCaret();
      int x = 0, y = 0, buttons = 0;
      if (!ReadPointer(x, y, buttons) || buttons != MOUSE_LEFT) continue;
      end = Press(x, y);
      continue;
    }
    const unsigned char key = ReadKey();
    // Restarting the blink interval at each key keeps the caret steady while the user types.
    last_blink_ = ClockHundredths();
    // An extended key arrives as a zero followed by its scan code, so a second read is needed to
    // complete it.
    end = key == 0 ? ExtendedKey(ReadKey()) : PlainKey(key);
  }
  HidePointer();
  return *end;
}
