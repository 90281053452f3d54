// The options editor: the five search options on a first page, each kept within its range,
// and the student's limits on a second (limits_page.cpp); Done stores both pages, Cancel keeps
// both as they were.
#include <optional>
#include <string>

#include "fields/shared_fields.h"
#include "model/digits.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "private/entry_form.h"
#include "private/limits_page.h"
#include "private/options_page.h"
#include "screen/at_rest.h"
#include "services/notice_panel.h"
#include "services/services.h"
#include "services/text_helpers.h"
#include "services/time_text.h"

namespace {

using options_page::BUTTON_Y, options_page::CANCEL_X, options_page::DONE_X, options_page::LABEL_X,
    options_page::PAGE_X;
constexpr int CELL_X = 444, UNIT_X = 548;
constexpr int FIRST_ROW_Y = 112, ROW_STEP = 34;

// These values index form_.Cells, LABELS, UNITS and HINTS alike and also give an option's height
// on the screen: MAX_BREAK is 3, so its row stands at 112 + 3 * 34 = 214. A new option needs its
// entry at the same place in all of them. The options come before LIMITS; LIMITS and DONE are
// buttons, with a hint but no label or unit.
enum Row { REPORT = 0, WRONG_LENGTH, MODE, MAX_BREAK, DAY_LIMIT, LIMITS, DONE };

const char* const LABELS[] = {"Number of best combinations to report:",
                              "Minimal potentially wrong class length:", "Mode:", "Max. break",
                              "Number of days"};
const char* const UNITS[] = {"", "hours", "", "h:mm", "days"};
// One line under the options about the focused one (at most 61 characters, so that it keeps the
// labels' margin).
const char* const HINTS[] = {
    "How many of the best combinations the search shows, 1 to 10.",
    "Classes this long or longer are shown again for a check.",
    "Min. days: fewest days first; Min. breaks: least break time.",
    "The longest break allowed between two classes, 0:00 to 23:55.",
    "Min. breaks only: the most days with classes, 1 to 7.",
    "Your own limits: busy times, hours, free days, lunch (PgDn).",
    "Stores the options; Cancel keeps them all as they were.",
};

// A whole number typed into a cell, or nothing.
std::optional<int> WholeNumber(const std::string& text) {
  const std::string t = TrimBlanks(text);
  // The length is taken after trimming, so blanks around a number do not count towards the four
  // characters, while "00010" is refused whatever its value.
  if (t.size() > 4) return std::nullopt;
  return DigitsValue(t);
}

// Minutes in a typed break, so "0:45" gives 45, or nothing when the text is no valid time or lies
// outside MAX_BREAK_RANGE. Check, Tidy and the storing in Run all go through it, so they agree on
// what is accepted.
std::optional<int> BreakMinutes(const std::string& text) {
  const ParsedTime p = ParseTimeText(text, false);
  if (p.Kind != TimeEntry::Valid) return std::nullopt;
  const int minutes = MinutesOfDay(p.Time);
  if (!MAX_BREAK_RANGE.Holds(minutes)) return std::nullopt;
  return minutes;
}

// Owns the form of the first page; the limits page lives only inside Run. The callbacks given to
// form_ hold `this`, so the editor must stay in place while the form is used.
class OptionsEditor {
 public:
  void Run();

 private:
  void DrawScreen();
  void DrawHint(int cell);
  // Returns an empty string when the cell may be left, otherwise the message to show.
  std::string Check(int cell) const;

  EntryForm form_;
};

void OptionsEditor::DrawHint(int cell) {
  // A number past DONE takes DONE's hint, which keeps the index inside HINTS; that hint speaks of
  // Cancel too.
  options_page::DrawHint(HINTS[cell < DONE ? cell : DONE]);
}

void OptionsEditor::DrawScreen() {
  options_page::DrawTop("Options of the search");
  for (int row = REPORT; row < LIMITS; ++row) {
    const int y = FIRST_ROW_Y + ROW_STEP * row;
    SetColor(Colour::LIGHT_GREEN);
    OutTextXY(LABEL_X, y + 4, LABELS[row]);
    SetColor(Colour::LIGHT_CYAN);
    OutTextXY(UNIT_X, y + 4, UNITS[row]);
  }
  options_page::DrawBottom("Tab, Enter, arrows: next   Space: other mode   PgDn: limits",
                           "F10 or Done: store   Esc or Cancel: keep all as before");
}

std::string OptionsEditor::Check(int cell) const {
  const std::string& text = form_.Cells[static_cast<std::size_t>(cell)].Text;
  auto range = [&](OptionRange r, const char* what) -> std::string {
    const std::optional<int> n = WholeNumber(text);
    // A text that is no number and a number out of range get the same message; `n` is tested first
    // because Holds needs a value.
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
      // The mode and the buttons hold nothing typed, so there is nothing to refuse.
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
  // A stored mode other than 1 shows as "Min. days", and Done then stores it as 0.
  form_.Cells[MODE].Choice = Options.Mode == 1 ? 1 : 0;
  form_.Cells[MAX_BREAK] = cell(MAX_BREAK, MaxBreakText(Options.MaxBreak), 11);
  form_.Cells[DAY_LIMIT] = cell(DAY_LIMIT, std::to_string(Options.DayLimit), 11);
  options_page::PlaceButtons(form_, LIMITS, DONE, DONE, "Limits");
  form_.CheckCell = [this](int c) { return Check(c); };
  // Rewrites an accepted text in its standard form, for instance "007" as "7"; a text that cannot
  // be read stays as typed, so that the user can correct it. The callback gets the cell and not
  // its index, so the row tells a time from a number.
  form_.Tidy = [](FormCell& f) {
    if (f.Row == MAX_BREAK) {
      if (const std::optional<int> minutes = BreakMinutes(f.Text)) f.Text = MaxBreakText(*minutes);
    } else if (const std::optional<int> n = WholeNumber(f.Text)) {
      f.Text = std::to_string(*n);
    }
  };
  form_.Redraw = [this]() { DrawScreen(); };
  form_.FocusMoved = [this](int c) { DrawHint(c); };

  LimitsPage limits(TheSchedule.Limits);
  EntryForm& limits_form = limits.Form();
  limits_form.Redraw = [&limits]() { limits.DrawScreen(); };
  limits_form.FocusMoved = [&limits](int c) { limits.DrawHint(c); };

  // Each page keeps its cells, and the cell last focused, while the other one shows.
  bool on_limits = false;
  // Indexed by on_limits: 0 is the options page, 1 the limits page.
  int focus[2] = {REPORT, 0};
  // A refusal stands over the page shown at rest.
  ScreenAtRest at_rest([&] {
    // The page is looked up at each call, because on_limits changes after this callback is made.
    // The focus comes from the form itself, since `focus` is brought up to date only when a form's
    // Run has returned.
    EntryForm& form = on_limits ? limits_form : form_;
    if (on_limits) {
      limits.DrawScreen();
      limits.DrawHint(form.Focus);
    } else {
      DrawScreen();
      DrawHint(form.Focus);
    }
    form.DrawAll();
  });
  for (;;) {
    EntryForm& form = on_limits ? limits_form : form_;
    if (on_limits) {
      limits.DrawScreen();
      limits.DrawHint(focus[1]);
    } else {
      DrawScreen();
      DrawHint(focus[0]);
    }
    at_rest.Claim();
    const FormEnd end = form.Run(focus[on_limits]);
    focus[on_limits] = form.Focus;
    // Options and TheSchedule.Limits are assigned only after the loop, so leaving here drops the
    // edits of both pages.
    if (end == FormEnd::Cancelled) return;
    if (end == FormEnd::Page) {
      on_limits = !on_limits;
      continue;
    }
    // Done on the first page: the limits must hold together as well (every cell there passed
    // its own check when it was left).
    int cell = 0;
    // CheckAll names the cell at fault through `cell`, which becomes the focus of the limits page
    // below.
    const std::string problem = on_limits ? std::string() : limits.CheckAll(cell);
    if (problem.empty()) break;
    on_limits = true;
    focus[1] = cell;
    limits.DrawScreen();
    limits.DrawHint(cell);
    // The focus is set before drawing because the at-rest callback reads it too. The page is drawn
    // here so that the notice stands over the page it speaks of; the next pass of the loop then
    // starts the form on that cell.
    limits_form.Focus = cell;
    limits_form.DrawAll();
    at_rest.Claim();
    ShowNotice(problem);
  }

  // The values are taken without a test, which relies on Check having accepted every text before
  // Done ends the loop. Check reads the cells with the same two functions, so an accepted text has
  // a value here.
  Options.ReportCount = static_cast<std::uint8_t>(*WholeNumber(form_.Cells[REPORT].Text));
  Options.WrongLengthHours =
      static_cast<std::uint8_t>(*WholeNumber(form_.Cells[WRONG_LENGTH].Text));
  Options.Mode = static_cast<std::uint8_t>(form_.Cells[MODE].Choice);
  // The longest break, 23:55, is 23 * 60 + 55 = 1435 minutes, too many for the one byte that the
  // other options use.
  Options.MaxBreak = static_cast<std::int16_t>(*BreakMinutes(form_.Cells[MAX_BREAK].Text));
  Options.DayLimit = static_cast<std::uint8_t>(*WholeNumber(form_.Cells[DAY_LIMIT].Text));
  TheSchedule.Limits = limits.Limits();
}

}  // namespace

void EditOptions() {
  OptionsEditor editor;
  editor.Run();
}
