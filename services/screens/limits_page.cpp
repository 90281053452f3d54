/*
 * Lets the user edit a StudentLimits as a form of text cells. The constructor turns the limits
 * into text, the form's handlers tidy and check what is typed, and Limits parses the cells back
 * into a new StudentLimits. Cells are known by their index in form_.Cells, and the constructor,
 * the hints, the checks and Limits share those indices. Limits reads parsed values without testing
 * them, so it may be called only once CheckAll has returned an empty string for the same texts.
 */
#include "private/limits_page.h"

#include <optional>

#include "model/digits.h"
#include "model/shared_values.h"
#include "model/week_text.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "private/options_page.h"
#include "services/text_helpers.h"
#include "services/time_text.h"

namespace {

using options_page::LABEL_X;
// The busy rows: days, from and to.
constexpr int DAYS_X = 220, FROM_X = 400, TO_X = 464;
// The busy rows run down from FIRST_BUSY_Y, and DrawScreen may put one more line right under the
// last of them. A larger BUSY_ROWS or BUSY_STEP must still leave room for that line above HOURS_Y.
constexpr int HEADING_Y = 100, FIRST_BUSY_Y = 114, BUSY_STEP = 17;
constexpr int HOURS_Y = 226, FREE_Y = 248, LUNCH_Y = 270;
// Tidy tells the kinds of cell apart by these widths, so the three must stay different.
constexpr int DAYS_CHARS = 20, TIME_CHARS = 5, MINUTES_CHARS = 4;
// The second of the hour cells, and the lunch rule's window after its minutes.
// Every end (a busy time's, not after, the lunch window's) sits in the column of END_X.
constexpr int END_X = TO_X, NOT_AFTER_X = END_X, LUNCH_FROM_X = FROM_X, LUNCH_TO_X = END_X;

// The cells, in the order Tab takes them: three per busy row, then the rest.
constexpr int NOT_BEFORE = 3 * LimitsPage::BUSY_ROWS;
// Each index builds on the one before, so a cell added in between moves the later ones and
// CELL_COUNT along with it.
constexpr int NOT_AFTER = NOT_BEFORE + 1;
constexpr int FREE = NOT_AFTER + 1;
constexpr int LUNCH_MINUTES = FREE + 1;
constexpr int LUNCH_FROM = LUNCH_MINUTES + 1;
constexpr int LUNCH_TO = LUNCH_FROM + 1;
constexpr int PAGE_BUTTON = LUNCH_TO + 1;
constexpr int DONE = PAGE_BUTTON + 1;
constexpr int CELL_COUNT = DONE + 1;

// Rows for Up and Down: the busy rows, then hours, free days, lunch, buttons.
constexpr int HOURS_ROW = LimitsPage::BUSY_ROWS, FREE_ROW = HOURS_ROW + 1, LUNCH_ROW = FREE_ROW + 1,
              BUTTON_ROW = LUNCH_ROW + 1;

// Within the busy rows, cell / 3 is the row and cell % 3 the column: cell 7 is the start in the
// third row. The bound is needed because later cells have remainders too; NOT_BEFORE itself is a
// multiple of 3.
bool IsBusyDays(int cell) {
  return cell < NOT_BEFORE && cell % 3 == 0;
}
bool IsBusyFrom(int cell) {
  return cell < NOT_BEFORE && cell % 3 == 1;
}
bool IsBusyTo(int cell) {
  return cell < NOT_BEFORE && cell % 3 == 2;
}

// Whether a time cell holds an end (up to 24:00) rather than a start.
bool IsEnd(int cell) {
  return IsBusyTo(cell) || cell == NOT_AFTER || cell == LUNCH_TO;
}
bool IsTime(int cell) {
  return IsBusyFrom(cell) || IsBusyTo(cell) || cell == NOT_BEFORE || cell == NOT_AFTER ||
         cell == LUNCH_FROM || cell == LUNCH_TO;
}

// One line under the limits about the focused cell (at most 61 characters, so that it keeps the
// labels' margin).
const char* HintOf(int cell) {
  if (IsBusyDays(cell)) return "The days of a busy time: Tue, Mon,Wed, MWF, TuTh, Sat,Sun...";
  if (IsBusyFrom(cell)) return "When the busy time starts, such as 18:00.";
  if (IsBusyTo(cell)) return "When it ends. A class may end as it starts, start as it ends.";
  switch (cell) {
    case NOT_BEFORE:
      return "Every class starts at this time or later; empty: any time.";
    case NOT_AFTER:
      return "Every class ends by this time (up to 24:00); empty: any time.";
    case FREE:
      return "No class at all on these days, such as Fri or Sat,Sun.";
    case LUNCH_MINUTES:
      return "Lunch: this many minutes in a row free on each day of classes";
    case LUNCH_FROM:
    case LUNCH_TO:
      return "Lunch: ... somewhere in this window, such as 11:30 to 13:30.";
    case PAGE_BUTTON:
      return "Back to the options of the search (also PgUp).";
    default:
      return "Stores the options and the limits; Cancel keeps them all.";
  }
}

// An empty text and a wrong one both give nullopt, so callers that must tell them apart ask Blank
// first.
std::optional<TimeOfDay> TimeIn(const std::string& text, bool end) {
  const ParsedTime t = ParseTimeText(text, end);
  if (t.Kind != TimeEntry::Valid) return std::nullopt;
  return t.Time;
}

bool Blank(const std::string& text) {
  return TrimBlanks(text).empty();
}

// The days as a cell shows them: "Mon,Wed,Fri", or "Mo,Tu,We,Th,Fr,Sa" when that is too long.
std::string DaysText(DaySet days) {
  // Monday to Saturday in three letters takes 23 characters, more than the cell's 20; in two
  // letters it takes 17, and even seven days fit with exactly 20. ParseDaySet must understand both
  // forms, since the cell's text is what Limits reads back.
  const std::string text = DaySetText(days);
  if (static_cast<int>(text.size()) <= DAYS_CHARS) return text;
  std::string short_text;
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    if (!days.Has(d)) continue;
    if (!short_text.empty()) short_text += ',';
    short_text += std::string(SLOT_NAMES[d]).substr(0, 2);
  }
  return short_text;
}

std::string Ordinal(int row) {
  return std::to_string(row + 1);
}

}  // namespace

LimitsPage::LimitsPage(const StudentLimits& limits) {
  form_.Cells.assign(CELL_COUNT, FormCell{});
  for (int r = 0; r < BUSY_ROWS; ++r) {
    const int y = FIRST_BUSY_Y + BUSY_STEP * r;
    const bool used = r < static_cast<int>(limits.Busy.size());
    // The default BusyTime only fills the variable: an unused row gets empty texts and none of its
    // fields is read.
    const BusyTime busy = used ? limits.Busy[static_cast<std::size_t>(r)] : BusyTime{};
    form_.Cells[3 * r] =
        MakeCell(CellKind::Text, DAYS_X, y, DAYS_CHARS, r, used ? DaysText(busy.Days) : "");
    form_.Cells[3 * r + 1] =
        MakeCell(CellKind::Text, FROM_X, y, TIME_CHARS, r, used ? TimeText(busy.Start) : "");
    form_.Cells[3 * r + 2] =
        MakeCell(CellKind::Text, TO_X, y, TIME_CHARS, r, used ? TimeText(busy.Finish) : "");
  }
  // Busy times that find no row are set aside here, and Limits appends them again, so storing the
  // page does not lose them.
  for (std::size_t b = BUSY_ROWS; b < limits.Busy.size(); ++b) {
    beyond_rows_.push_back(limits.Busy[b]);
  }
  const auto time_text = [](const std::optional<TimeOfDay>& t) {
    return t ? TimeText(*t) : std::string();
  };
  form_.Cells[NOT_BEFORE] =
      MakeCell(CellKind::Text, DAYS_X, HOURS_Y, TIME_CHARS, HOURS_ROW, time_text(limits.NotBefore));
  form_.Cells[NOT_AFTER] = MakeCell(CellKind::Text, NOT_AFTER_X, HOURS_Y, TIME_CHARS, HOURS_ROW,
                                    time_text(limits.NotAfter));
  form_.Cells[FREE] = MakeCell(CellKind::Text, DAYS_X, FREE_Y, DAYS_CHARS, FREE_ROW,
                               limits.Free.Empty() ? "" : DaysText(limits.Free));
  const std::optional<LunchRule>& lunch = limits.Lunch;
  form_.Cells[LUNCH_MINUTES] = MakeCell(CellKind::Text, DAYS_X, LUNCH_Y, MINUTES_CHARS, LUNCH_ROW,
                                        lunch ? std::to_string(lunch->Minutes) : "");
  form_.Cells[LUNCH_FROM] = MakeCell(CellKind::Text, LUNCH_FROM_X, LUNCH_Y, TIME_CHARS, LUNCH_ROW,
                                     lunch ? TimeText(lunch->From) : "");
  form_.Cells[LUNCH_TO] = MakeCell(CellKind::Text, LUNCH_TO_X, LUNCH_Y, TIME_CHARS, LUNCH_ROW,
                                   lunch ? TimeText(lunch->To) : "");
  options_page::PlaceButtons(form_, PAGE_BUTTON, DONE, BUTTON_ROW, "Options");
  // These handlers hold the address of this page, so the form may be used only while the page
  // lives at the same place.
  form_.CheckCell = [this](int c) { return CheckCell(c); };
  form_.CheckForm = [this](int& c) { return CheckAll(c); };
  // A time as the program writes it ("9" becomes 9:00), the days as the file writes them.
  form_.Tidy = [](FormCell& f) {
    // The handler gets the cell without its index, so the width gives the kind and the column
    // END_X marks an end, which lets "24:00" be read there. A new end cell placed in another
    // column would be parsed as a start. Text that does not parse stays as typed, for CheckCell to
    // report.
    if (f.Chars == TIME_CHARS) {
      if (const std::optional<TimeOfDay> t = TimeIn(f.Text, f.X == END_X)) f.Text = TimeText(*t);
    } else if (f.Chars == DAYS_CHARS) {
      if (const std::optional<DaySet> days = ParseDaySet(f.Text)) f.Text = DaysText(*days);
    } else {
      f.Text = TrimBlanks(f.Text);
    }
  };
}

void LimitsPage::DrawHint(int cell) {
  options_page::DrawHint(HintOf(cell));
}

// Draws the labels, not the contents of the cells. Positions come from the same constants the
// constructor places the cells with, so the two move together.
void LimitsPage::DrawScreen() {
  options_page::DrawTop("Your limits: no class at these times");
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(LABEL_X, HEADING_Y, "Busy times");
  SetColor(Colour::LIGHT_CYAN);
  OutTextXY(DAYS_X + 4, HEADING_Y, "days");
  OutTextXY(FROM_X + 4, HEADING_Y, "from");
  OutTextXY(TO_X + 4, HEADING_Y, "to");
  for (int r = 0; r < BUSY_ROWS; ++r) {
    const int y = FIRST_BUSY_Y + BUSY_STEP * r + 4;
    SetColor(Colour::LIGHT_GREEN);
    OutTextXY(LABEL_X + 16, y, Ordinal(r) + ".");
    OutTextXY(TO_X - 12, y, "-");
  }
  // These busy times have no cells to edit, so the user is told that they are still part of the
  // limits.
  if (!beyond_rows_.empty()) {
    SetColor(Colour::YELLOW);
    const int more = static_cast<int>(beyond_rows_.size());
    OutTextXY(LABEL_X, FIRST_BUSY_Y + BUSY_STEP * BUSY_ROWS + 2,
              "and " + std::to_string(more) + (more == 1 ? " more busy time" : " more busy times") +
                  " from the file, kept as they are");
  }
  SetColor(Colour::LIGHT_GREEN);
  OutTextXY(LABEL_X, HOURS_Y + 4, "Not before");
  OutTextXY(FROM_X - 20, HOURS_Y + 4, "not after");
  OutTextXY(LABEL_X, FREE_Y + 4, "Free days");
  OutTextXY(LABEL_X, LUNCH_Y + 4, "Lunch");
  // Starts to the right of the minutes cell, at 220 + 8 * 4 + 16 = 268, and follows it when
  // MINUTES_CHARS changes.
  OutTextXY(DAYS_X + 8 * MINUTES_CHARS + 16, LUNCH_Y + 4, "min within");
  OutTextXY(END_X - 12, LUNCH_Y + 4, "-");
  options_page::DrawBottom("Tab, Enter, arrows: next   Del: empty   PgUp: options",
                           "F10 or Done: store   Esc or Cancel: keep all as before");
}

// Returns the message to show, or an empty string when the cell is acceptable. A blank cell passes
// here, because whether it may stay blank depends on its neighbours, which CheckAll looks at.
std::string LimitsPage::CheckCell(int cell) const {
  const std::string& text = form_.Cells[static_cast<std::size_t>(cell)].Text;
  if (Blank(text)) return {};
  if (IsBusyDays(cell) || cell == FREE) {
    if (ParseDaySet(text)) return {};
    return std::string(cell == FREE ? "Free days" : "Busy time " + Ordinal(cell / 3)) +
           ": type days such as Tue, Mon,Wed, MWF or TuTh.";
  }
  if (IsTime(cell)) {
    if (TimeIn(text, IsEnd(cell))) return {};
    const std::string what = IsBusyFrom(cell) || IsBusyTo(cell) ? "Busy time " + Ordinal(cell / 3)
                             : cell == NOT_BEFORE               ? std::string("Not before")
                             : cell == NOT_AFTER                ? std::string("Not after")
                                                                : std::string("Lunch");
    return what + ": type a time from 0:00 to " + (IsEnd(cell) ? "24:00" : "23:59") +
           ", for instance 9:30.";
  }
  if (cell == LUNCH_MINUTES) {
    const std::string t = TrimBlanks(text);
    // The length is tested before the conversion, so longer texts are refused without being read
    // as a number; "0" is refused by the lower bound.
    const std::optional<int> n = t.size() <= 4 ? DigitsValue(t) : std::nullopt;
    if (n && *n >= 1) return {};
    return "Lunch: type the minutes as a whole number, for instance 30.";
  }
  return {};
}

// Returns the first problem found and sets cell to where it is; when all is well, cell is left
// untouched. Single cells are checked before the groups, since the group checks dereference parsed
// values and rely on each filled cell having parsed.
std::string LimitsPage::CheckAll(int& cell) const {
  for (int c = 0; c < CELL_COUNT; ++c) {
    if (std::string problem = CheckCell(c); !problem.empty()) {
      cell = c;
      return problem;
    }
  }
  const auto text = [this](int c) { return form_.Cells[static_cast<std::size_t>(c)].Text; };
  for (int r = 0; r < BUSY_ROWS; ++r) {
    const int first = 3 * r;
    // Counts the filled cells of the row, each test adding 0 or 1. With days and a start but no
    // end the sum is 2, and cell becomes first + 2, the first blank one.
    const int filled = !Blank(text(first)) + !Blank(text(first + 1)) + !Blank(text(first + 2));
    if (filled == 0) continue;
    const std::string what = "Busy time " + Ordinal(r);
    if (filled < 3) {
      cell = Blank(text(first)) ? first : Blank(text(first + 1)) ? first + 1 : first + 2;
      return what + ": type its days, its start and its end, or empty all three.";
    }
    // All three cells are filled and have passed CheckCell with the same start or end reading, so
    // the optionals hold values.
    const BusyTime busy{*ParseDaySet(text(first)), *TimeIn(text(first + 1), false),
                        *TimeIn(text(first + 2), true)};
    if (const std::string problem = BusyProblem(busy); !problem.empty()) {
      cell = first + 2;
      return what + ": " + problem + ".";
    }
  }
  const std::optional<TimeOfDay> not_before =
      Blank(text(NOT_BEFORE)) ? std::nullopt : TimeIn(text(NOT_BEFORE), false);
  const std::optional<TimeOfDay> not_after =
      Blank(text(NOT_AFTER)) ? std::nullopt : TimeIn(text(NOT_AFTER), true);
  // The message dereferences both times, so this relies on HoursProblem finding a problem only
  // when both are set.
  if (!HoursProblem(not_before, not_after).empty()) {
    cell = NOT_AFTER;
    return "Not after " + TimeText(*not_after) + " must be later than not before " +
           TimeText(*not_before) + ".";
  }
  const int lunch = !Blank(text(LUNCH_MINUTES)) + !Blank(text(LUNCH_FROM)) + !Blank(text(LUNCH_TO));
  // The lunch rule is all or nothing, like a busy row: minutes without a window, or a window
  // without minutes, cannot form a LunchRule.
  if (lunch > 0 && lunch < 3) {
    cell = Blank(text(LUNCH_MINUTES)) ? LUNCH_MINUTES
           : Blank(text(LUNCH_FROM))  ? LUNCH_FROM
                                      : LUNCH_TO;
    return "Lunch: type the minutes and the window's start and end, or empty all three.";
  }
  if (lunch == 3) {
    const LunchRule rule{*TimeIn(text(LUNCH_FROM), false), *TimeIn(text(LUNCH_TO), true),
                         *DigitsValue(TrimBlanks(text(LUNCH_MINUTES)))};
    if (const std::string problem = LunchProblem(rule); !problem.empty()) {
      // A window from 13:30 to 11:30 puts the problem at its end cell; when the window is in
      // order, the problem goes to the minutes.
      cell = rule.To <= rule.From ? LUNCH_TO : LUNCH_MINUTES;
      return "Lunch: " + problem + ".";
    }
  }
  return {};
}

StudentLimits LimitsPage::Limits() const {
  const auto text = [this](int c) { return form_.Cells[static_cast<std::size_t>(c)].Text; };
  StudentLimits limits;
  for (int r = 0; r < BUSY_ROWS; ++r) {
    // The days cell can speak for the whole row because CheckAll accepts a row only when it is
    // full or empty. Empty rows are passed over, so busy times in rows 1 and 3 come back as the
    // first and second.
    if (Blank(text(3 * r))) continue;
    limits.Busy.push_back({*ParseDaySet(text(3 * r)), *TimeIn(text(3 * r + 1), false),
                           *TimeIn(text(3 * r + 2), true)});
  }
  // Added after the visible rows, which keeps these busy times in the order they were given to the
  // constructor.
  limits.Busy.insert(limits.Busy.end(), beyond_rows_.begin(), beyond_rows_.end());
  // A blank cell leaves its field as StudentLimits sets it up by default; the same goes for the
  // cells below.
  if (!Blank(text(NOT_BEFORE))) limits.NotBefore = TimeIn(text(NOT_BEFORE), false);
  if (!Blank(text(NOT_AFTER))) limits.NotAfter = TimeIn(text(NOT_AFTER), true);
  if (!Blank(text(FREE))) limits.Free = *ParseDaySet(text(FREE));
  // As with the days of a busy row, the minutes stand for all three lunch cells.
  if (!Blank(text(LUNCH_MINUTES))) {
    limits.Lunch = LunchRule{*TimeIn(text(LUNCH_FROM), false), *TimeIn(text(LUNCH_TO), true),
                             *DigitsValue(TrimBlanks(text(LUNCH_MINUTES)))};
  }
  return limits;
}
