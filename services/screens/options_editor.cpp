// The options editor: the five search options on one screen, each kept within its range.
#include <optional>
#include <string>

#include "fields/shared_fields.h"
#include "model/digits.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "private/entry_form.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/services.h"
#include "services/text_helpers.h"
#include "services/time_text.h"

namespace {

constexpr int LEFT = 110, RIGHT = 630;
constexpr int LABEL_X = 124, CELL_X = 444, UNIT_X = 548;
constexpr int FIRST_ROW_Y = 112, ROW_STEP = 34;
constexpr int BUTTON_Y = 300, DONE_X = 380, CANCEL_X = 480;

enum Row { REPORT = 0, WRONG_LENGTH, MODE, MAX_BREAK, DAY_LIMIT, DONE };

const char* const LABELS[] = {"Number of best combinations to report:",
                              "Minimal potentially wrong class length:", "Mode:", "Max. break",
                              "Number of days"};
const char* const UNITS[] = {"", "hours", "", "h:mm", "days"};
// One line under the options about the focused one (at most 62 characters).
const char* const HINTS[] = {
    "How many of the best combinations the search shows, 1 to 10.",
    "Classes this long or longer are shown again for a check.",
    "Min. days: fewest days first; Min. breaks: least break time.",
    "The longest break allowed between two classes, 0:00 to 23:55.",
    "Min. breaks only: the most days with classes, 1 to 7.",
    "Stores the options; Cancel keeps them all as they were.",
};

// A whole number typed into a cell, or nothing.
std::optional<int> WholeNumber(const std::string& text) {
  const std::string t = TrimBlanks(text);
  if (t.size() > 4) return std::nullopt;
  return DigitsValue(t);
}

std::optional<int> BreakMinutes(const std::string& text) {
  const ParsedTime p = ParseTimeText(text, false);
  if (p.Kind != TimeEntry::Valid) return std::nullopt;
  const int minutes = MinutesOfDay(p.Time);
  if (!MAX_BREAK_RANGE.Holds(minutes)) return std::nullopt;
  return minutes;
}

class OptionsEditor {
 public:
  void Run();

 private:
  void DrawScreen();
  void DrawHint(int cell);
  std::string Check(int cell) const;

  EntryForm form_;
};

void OptionsEditor::DrawHint(int cell) {
  HidePointer();
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(LEFT + 8, 360, RIGHT - 8, 370);
  SetColor(Colour::WHITE);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  OutTextXY(LABEL_X, 362, HINTS[cell < DONE ? cell : DONE]);
  ShowPointer();
}

void OptionsEditor::DrawScreen() {
  HidePointer();
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  DrawPanel(LEFT, 40, RIGHT, 80, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(LABEL_X, 56, "Options of the search");
  DrawPanel(LEFT, 90, RIGHT, 390, SharedPanelStyle);
  for (int row = REPORT; row < DONE; ++row) {
    const int y = FIRST_ROW_Y + ROW_STEP * row;
    SetColor(Colour::LIGHT_GREEN);
    OutTextXY(LABEL_X, y + 4, LABELS[row]);
    SetColor(Colour::LIGHT_CYAN);
    OutTextXY(UNIT_X, y + 4, UNITS[row]);
  }
  SetColor(Colour::CYAN);
  Line(LEFT + 10, 350, RIGHT - 10, 350);
  DrawPanel(LEFT, 400, RIGHT, 450, SharedPanelStyle);
  SetColor(Colour::WHITE);
  OutTextXY(LABEL_X, 412, "Tab, Enter, arrows: next option   Space: other mode");
  OutTextXY(LABEL_X, 428, "F10 or Done: store   Esc or Cancel: keep all as before");
  ShowPointer();
}

std::string OptionsEditor::Check(int cell) const {
  const std::string& text = form_.Cells[static_cast<std::size_t>(cell)].Text;
  auto range = [&](OptionRange r, const char* what) -> std::string {
    const std::optional<int> n = WholeNumber(text);
    if (n && r.Holds(*n)) return {};
    return std::string(what) + ": type a whole number from " + std::to_string(r.Min) + " to " +
           std::to_string(r.Max) + ".";
  };
  switch (cell) {
    case REPORT:
      return range(REPORT_COUNT_RANGE, "Number of best combinations to report");
    case WRONG_LENGTH:
      return range(WRONG_LENGTH_RANGE, "Class length in hours");
    case DAY_LIMIT:
      return range(DAY_LIMIT_RANGE, "Number of days");
    case MAX_BREAK:
      if (BreakMinutes(text)) return {};
      return "Max. break: type hours and minutes from 0:00 to 23:55, for instance 0:45 or 3:20.";
    default:
      return {};
  }
}

void OptionsEditor::Run() {
  form_.Cells.assign(DONE + 1, FormCell{});
  auto cell = [](int row, std::string text, int chars) {
    return MakeCell(CellKind::Text, CELL_X, FIRST_ROW_Y + ROW_STEP * row, chars, row,
                    std::move(text));
  };
  form_.Cells[REPORT] = cell(REPORT, std::to_string(Options.ReportCount), 11);
  form_.Cells[WRONG_LENGTH] = cell(WRONG_LENGTH, std::to_string(Options.WrongLengthHours), 11);
  form_.Cells[MODE] = cell(MODE, "", 11);
  form_.Cells[MODE].Kind = CellKind::Choice;
  form_.Cells[MODE].Choices = {"Min. days", "Min. breaks"};
  form_.Cells[MODE].Choice = Options.Mode == 1 ? 1 : 0;
  form_.Cells[MAX_BREAK] = cell(MAX_BREAK, MaxBreakText(Options.MaxBreak), 11);
  form_.Cells[DAY_LIMIT] = cell(DAY_LIMIT, std::to_string(Options.DayLimit), 11);
  form_.Cells[DONE] = MakeCell(CellKind::Button, DONE_X, BUTTON_Y, 10, DONE, "Done");
  form_.DoneCell = DONE;
  form_.CancelX = CANCEL_X;
  form_.CancelY = BUTTON_Y;
  form_.CheckCell = [this](int c) { return Check(c); };
  form_.Tidy = [](FormCell& f) {
    if (f.Row == MAX_BREAK) {
      if (const std::optional<int> minutes = BreakMinutes(f.Text)) f.Text = MaxBreakText(*minutes);
    } else if (const std::optional<int> n = WholeNumber(f.Text)) {
      f.Text = std::to_string(*n);
    }
  };
  form_.Redraw = [this]() { DrawScreen(); };

  DrawScreen();
  DrawHint(REPORT);
  form_.FocusMoved = [this](int c) { DrawHint(c); };
  if (form_.Run(REPORT) == FormEnd::Cancelled) return;

  Options.ReportCount = static_cast<std::uint8_t>(*WholeNumber(form_.Cells[REPORT].Text));
  Options.WrongLengthHours =
      static_cast<std::uint8_t>(*WholeNumber(form_.Cells[WRONG_LENGTH].Text));
  Options.Mode = static_cast<std::uint8_t>(form_.Cells[MODE].Choice);
  Options.MaxBreak = static_cast<std::int16_t>(*BreakMinutes(form_.Cells[MAX_BREAK].Text));
  Options.DayLimit = static_cast<std::uint8_t>(*WholeNumber(form_.Cells[DAY_LIMIT].Text));
}

}  // namespace

void EditOptions() {
  OptionsEditor editor;
  editor.Run();
}
