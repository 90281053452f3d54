// The course editor: one screen for a whole course, its code and its nine weekly slots.
#include <array>
#include <optional>
#include <string>

#include "fields/message_box.h"
#include "fields/shared_fields.h"
#include "fields/text_field.h"
#include "model/shared_values.h"
#include "model/slot_clash.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "private/course_codes.h"
#include "private/entry_form.h"
#include "screen/at_rest.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/module_texts.h"
#include "services/notice_panel.h"
#include "services/services.h"
#include "services/text_helpers.h"
#include "services/time_text.h"

namespace {

// Screen layout: the course panel, the message line, the slot grid and the key help.
constexpr int LEFT = 110, RIGHT = 630;
constexpr int HEAD_TOP = 8, HEAD_BOTTOM = 62;
constexpr int NOTE_TOP = 66, NOTE_BOTTOM = 92;
constexpr int GRID_TOP = 96, GRID_BOTTOM = 398;
constexpr int HELP_TOP = 402, HELP_BOTTOM = 464;
constexpr int CODE_X = 232, CODE_Y = 34;  // the code field (text field cells)
constexpr int LABEL_X = 124, DAY_X = 180, START_X = 232, FINISH_X = 312, NOTE_X = 392;
constexpr int HEADING_Y = 106, FIRST_ROW_Y = 122, ROW_STEP = 24;
constexpr int SPECIAL_HEADING_Y = 298, FIRST_SPECIAL_Y = 314;
constexpr int BUTTON_Y = 372, DONE_X = 432, CANCEL_X = 532;

// Cells of the form: weekday slot k has start 2k and finish 2k + 1; special slot j (0, 1)
// has its day at 14 + 3j, then start and finish; the Done button comes last.
constexpr int DONE_CELL = 20;
int StartCell(int slot) {
  return slot < WEEKDAY_COUNT ? 2 * slot : 14 + 3 * (slot - WEEKDAY_COUNT) + 1;
}
int FinishCell(int slot) {
  return StartCell(slot) + 1;
}
int DayCell(int slot) {
  return StartCell(slot) - 1;
}  // special slots only
int SlotOfCell(int cell) {
  return cell < 14 ? cell / 2 : WEEKDAY_COUNT + (cell - 14) / 3;
}
int RowY(int slot) {
  return slot < WEEKDAY_COUNT ? FIRST_ROW_Y + ROW_STEP * slot
                              : FIRST_SPECIAL_Y + ROW_STEP * (slot - WEEKDAY_COUNT);
}
bool IsStartCell(int cell) {
  return cell < DONE_CELL && StartCell(SlotOfCell(cell)) == cell;
}

// "Mon", ... "Sun" as the full words used in messages.
constexpr std::array<const char*, SLOT_COUNT> ROW_NAMES = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Lab 1", "Lab 2"};

std::string TimeProblem(const std::string& text, bool start) {
  const std::string shown = TrimBlanks(text);
  if (start && ParseTimeText(text, true).Kind == TimeEntry::Valid) {
    return "A class cannot start at " + shown + ". Type a start from 0:00 to 23:59.";
  }
  return "\"" + shown + "\" is not a time. Type it as 9:00, 09:00 or 900; the hours 0 to " +
         (start ? "23" : "24") + ", the minutes 00 to 59.";
}

// What a row holds as the cells stand.
struct RowState {
  ParsedTime Start, Finish;
  int Day = -1;  // 0..6, or -1: none (special rows)
  bool Used() const { return Start.Kind != TimeEntry::Empty || Finish.Kind != TimeEntry::Empty; }
  bool Complete() const {
    return Start.Kind == TimeEntry::Valid && Finish.Kind == TimeEntry::Valid && Day >= 0;
  }
};

// A special class meets the weekday class of its day when one of its ends lies within that
// class (both ends count) or when it spans the whole of it, as the checks before the search
// see it.
bool Meets(const RowState& special, const RowState& weekday) {
  if (!weekday.Complete()) return false;
  return TimesMeet(special.Start.Time, special.Finish.Time, weekday.Start.Time,
                   weekday.Finish.Time);
}

class CourseEditor {
 public:
  CourseEditor(std::uint8_t subject, std::uint8_t course, std::uint8_t mode)
      : subject_(subject), course_(course), mode_(mode) {}

  std::uint8_t Run();

 private:
  Course& TheCourse() { return TheSchedule.Subjects[subject_].Courses[course_]; }
  void BuildForm();
  void DrawScreen(bool with_code);
  void DrawRowNote(int slot);
  RowState Row(int slot) const;
  bool Offending(int slot) const;
  std::string CheckRows(int& cell) const;
  bool EnterCode();
  void Store();
  const char* EscapeHelp() const;

  std::uint8_t subject_, course_, mode_;
  EntryForm form_;
  bool code_taken_ = false;  // the code has been entered (or the course had one)
  // While it runs: the screen, which its notices and questions stand over at rest.
  std::optional<ScreenAtRest> at_rest_;
};

RowState CourseEditor::Row(int slot) const {
  RowState r;
  r.Start = ParseTimeText(form_.Cells[static_cast<std::size_t>(StartCell(slot))].Text, false);
  r.Finish = ParseTimeText(form_.Cells[static_cast<std::size_t>(FinishCell(slot))].Text, true);
  r.Day =
      slot < WEEKDAY_COUNT ? slot : form_.Cells[static_cast<std::size_t>(DayCell(slot))].Choice - 1;
  return r;
}

// The rows the checks before the search would send back: a class that does not start before
// it ends, a special class that meets the weekday class of its day, a class as long as the
// length the options call potentially wrong.
bool CourseEditor::Offending(int slot) const {
  const RowState r = Row(slot);
  if (!r.Complete()) return false;
  if (r.Start.Time >= r.Finish.Time) return true;
  if (r.Finish.Time - r.Start.Time >= 100 * Options.WrongLengthHours) return true;
  if (slot >= WEEKDAY_COUNT && Meets(r, Row(r.Day))) return true;
  for (int j = WEEKDAY_COUNT; j < SLOT_COUNT && slot < WEEKDAY_COUNT; ++j) {
    const RowState s = Row(j);
    if (s.Complete() && s.Day == slot && Meets(s, r)) return true;
  }
  return false;
}

void CourseEditor::DrawRowNote(int slot) {
  const int y = RowY(slot) + 4;
  HidePointer();
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(NOTE_X, y - 2, RIGHT - 8, y + 9);
  Bar(LEFT + 6, y - 2, DAY_X - 4, y + 9);
  const RowState r = Row(slot);
  std::string note;
  int colour = Colour::LIGHT_GREEN;
  const bool typing = form_.Focus == StartCell(slot) || form_.Focus == FinishCell(slot);
  if (r.Start.Kind == TimeEntry::Invalid || r.Finish.Kind == TimeEntry::Invalid) {
    // A time half typed is not an error yet.
    note = typing ? "..." : "not a time";
    colour = typing ? Colour::LIGHT_CYAN : Colour::LIGHT_RED;
  } else if (!r.Used()) {
    note = slot < WEEKDAY_COUNT || r.Day < 0 ? "" : "needs a start and a finish";
    colour = Colour::LIGHT_CYAN;
  } else if (r.Start.Kind == TimeEntry::Empty) {
    note = "needs a start";
    colour = Colour::LIGHT_CYAN;
  } else if (r.Finish.Kind == TimeEntry::Empty) {
    note = "needs a finish";
    colour = Colour::LIGHT_CYAN;
  } else if (r.Day < 0) {
    note = "needs a day";
    colour = Colour::LIGHT_RED;
  } else if (r.Start.Time >= r.Finish.Time) {
    note = "ends before it starts";
    colour = Colour::LIGHT_RED;
  } else {
    const int minutes = MinutesBetween(r.Start.Time, r.Finish.Time);
    note = MinutesText(minutes);
    if (slot >= WEEKDAY_COUNT) {
      if (Meets(r, Row(r.Day))) {
        note += ", meets " + std::string(SLOT_ROW_LABELS[static_cast<std::size_t>(r.Day)]);
        colour = Colour::LIGHT_RED;
      }
    }
    if (colour != Colour::LIGHT_RED &&
        r.Finish.Time - r.Start.Time >= 100 * Options.WrongLengthHours) {
      note += ", a long class";
      colour = Colour::YELLOW;
    }
  }
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  SetColor(colour);
  if (!note.empty()) OutTextXY(NOTE_X, y, note);
  // In correction mode the rows to look at are marked: a ">" where the labels begin, the label
  // after it, both red. (The Lab rows' day cells stand far enough right for ">Lab 1".)
  const bool marked = CorrectionMode == 1 && Offending(slot);
  SetColor(marked ? Colour::LIGHT_RED : Colour::LIGHT_GREEN);
  if (marked) OutTextXY(LABEL_X, y, ">");
  OutTextXY(marked ? LABEL_X + TextWidth(">") : LABEL_X, y,
            SLOT_ROW_LABELS[static_cast<std::size_t>(slot)]);
  ShowPointer();
}

void CourseEditor::BuildForm() {
  const Course& c = TheCourse();
  form_.Cells.assign(DONE_CELL + 1, FormCell{});
  std::vector<std::string> days = {"---"};
  for (int d = 0; d < WEEKDAY_COUNT; ++d)
    days.emplace_back(SLOT_ROW_LABELS[static_cast<std::size_t>(d)]);
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const TimeSlot& s = c.Slots[slot];
    const bool used = s.Day != NO_DAY;
    FormCell start =
        MakeCell(CellKind::Text, START_X, RowY(slot), 5, slot, used ? TimeText(s.Start) : "");
    FormCell finish =
        MakeCell(CellKind::Text, FINISH_X, RowY(slot), 5, slot, used ? TimeText(s.Finish) : "");
    form_.Cells[static_cast<std::size_t>(StartCell(slot))] = start;
    form_.Cells[static_cast<std::size_t>(FinishCell(slot))] = finish;
    if (slot >= WEEKDAY_COUNT) {
      FormCell day = MakeCell(CellKind::Choice, DAY_X, RowY(slot), 3, slot, "");
      day.Choices = days;
      day.Choice = s.Day <= 6 ? s.Day + 1 : 0;
      form_.Cells[static_cast<std::size_t>(DayCell(slot))] = day;
    }
  }
  form_.Cells[DONE_CELL] = MakeCell(CellKind::Button, DONE_X, BUTTON_Y, 10, 100, "Done");
  form_.DoneCell = DONE_CELL;
  form_.CancelX = CANCEL_X;
  form_.CancelY = BUTTON_Y;
  form_.AskQuit = SharedTextField.AskQuit != 0;

  form_.CheckCell = [this](int cell) -> std::string {
    const FormCell& f = form_.Cells[static_cast<std::size_t>(cell)];
    if (f.Kind != CellKind::Text) return {};
    const bool start = IsStartCell(cell);
    if (ParseTimeText(f.Text, !start).Kind != TimeEntry::Invalid) return {};
    return std::string(ROW_NAMES[static_cast<std::size_t>(SlotOfCell(cell))]) + ": " +
           TimeProblem(f.Text, start);
  };
  form_.CheckForm = [this](int& cell) { return CheckRows(cell); };
  form_.Tidy = [](FormCell& f) {
    const ParsedTime p = ParseTimeText(f.Text, true);
    if (p.Kind == TimeEntry::Valid) f.Text = TimeText(p.Time);
    if (p.Kind == TimeEntry::Empty) f.Text.clear();
  };
  form_.Changed = [this](int cell) {
    const int slot = SlotOfCell(cell);
    DrawRowNote(slot);
    // A weekday change can make a special class meet it, and the other way round.
    for (int other = 0; other < SLOT_COUNT; ++other) {
      if (other != slot) DrawRowNote(other);
    }
  };
  form_.Redraw = [this]() {
    DrawScreen(true);
    at_rest_->Claim();
  };
}

// Every row must be whole before the course is stored: both times or neither, a start before
// the finish, and a day for a special class.
std::string CourseEditor::CheckRows(int& cell) const {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const RowState r = Row(slot);
    const std::string name = ROW_NAMES[static_cast<std::size_t>(slot)];
    const bool has_day = slot >= WEEKDAY_COUNT && r.Day >= 0;
    if (!r.Used() && !has_day) continue;
    if (r.Start.Kind == TimeEntry::Empty || r.Finish.Kind == TimeEntry::Empty) {
      cell = r.Start.Kind == TimeEntry::Empty ? StartCell(slot) : FinishCell(slot);
      if (!r.Used()) {
        return name + ": give the start and the finish of this class, or set its day to ---.";
      }
      return name + ": give both a start and a finish, or leave both empty.";
    }
    if (r.Day < 0) {
      cell = DayCell(slot);
      return name + ": choose the day of this class (type its first letter or press Space).";
    }
    if (r.Start.Time >= r.Finish.Time) {
      cell = FinishCell(slot);
      return name + ": the class must end after it starts (" + TimeText(r.Start.Time) + " to " +
             TimeText(r.Finish.Time) + ").";
    }
  }
  return {};
}

void CourseEditor::DrawScreen(bool with_code) {
  HidePointer();
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);

  DrawPanel(LEFT, HEAD_TOP, RIGHT, HEAD_BOTTOM, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  const Subject& s = TheSchedule.Subjects[subject_];
  OutTextXY(LABEL_X, 20,
            "Subject: " + TrimBlanks(s.Name.Str()) + "   (course " + std::to_string(course_) +
                " of " + std::to_string(std::max<int>(s.CourseCount, course_)) + ")");
  OutTextXY(LABEL_X, 40, "Course code:");
  if (with_code) {
    SetColor(Colour::YELLOW);
    OutTextXY(CODE_X, 40, TrimBlanks(TheCourse().Code.Str()));
  }

  DrawPanel(LEFT, NOTE_TOP, RIGHT, NOTE_BOTTOM, SharedPanelStyle);
  if (CorrectionMode == 1) {
    SetColor(Colour::LIGHT_RED);
    OutTextXY(LABEL_X, 76, TrimBlanks(CorrectionMessage.Str()));
  } else {
    SetColor(Colour::LIGHT_GREEN);
    OutTextXY(LABEL_X, 76,
              mode_ != EXISTING_COURSE && !with_code
                  ? "Type the course code, then Enter."
                  : "Type the start and finish of each class of the week.");
  }

  DrawPanel(LEFT, GRID_TOP, RIGHT, GRID_BOTTOM, SharedPanelStyle);
  SetColor(Colour::LIGHT_CYAN);
  OutTextXY(LABEL_X, HEADING_Y, "Day");
  OutTextXY(START_X, HEADING_Y, "Start");
  OutTextXY(FINISH_X, HEADING_Y, "Finish");
  OutTextXY(NOTE_X, HEADING_Y, "Length");
  OutTextXY(DAY_X, SPECIAL_HEADING_Y, SPECIAL_DAY_HEADING);
  OutTextXY(START_X, SPECIAL_HEADING_Y, "Start");
  OutTextXY(FINISH_X, SPECIAL_HEADING_Y, "Finish");
  SetColor(Colour::CYAN);
  Line(LEFT + 10, SPECIAL_HEADING_Y - 8, RIGHT - 10, SPECIAL_HEADING_Y - 8);
  SetColor(Colour::LIGHT_GREEN);
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    OutTextXY(LABEL_X, RowY(slot) + 4, SLOT_ROW_LABELS[static_cast<std::size_t>(slot)]);
  }

  DrawPanel(LEFT, HELP_TOP, RIGHT, HELP_BOTTOM, SharedPanelStyle);
  SetColor(Colour::WHITE);
  OutTextXY(LABEL_X, 412, "Times: 9:00, 09:00 or 900. Both empty: no class that day.");
  OutTextXY(LABEL_X, 426, "Tab, Enter, arrows: next cell   Space: next day (Lab rows)");
  OutTextXY(LABEL_X, 440, std::string("F10 or Done: store   Esc or Cancel: ") + EscapeHelp());
  if (!form_.Cells.empty()) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) DrawRowNote(slot);
  }
  ShowPointer();
}

// The code of a new course, through the shared text field, until it is free and not blank.
bool CourseEditor::EnterCode() {
  Course& c = TheCourse();
  const CodeText old_code = c.Code;
  for (;;) {
    EditLine buffer;
    buffer.Fill(EDIT_LINE_LENGTH);
    const std::string current = c.Code.Str();
    for (int k = 1; k <= CODE_LENGTH && k <= static_cast<int>(current.size()); ++k) {
      buffer[k] = current[static_cast<std::size_t>(k - 1)];
    }
    SharedTextField.Place(CODE_X, CODE_Y, 1, CODE_LENGTH, 1);
    ShowPointer();
    EditText(buffer, buffer, SharedTextField);
    HidePointer();
    if (SharedTextField.LastKey == Key::ESCAPE) {
      c.Code = old_code;
      return false;
    }
    c.Code = NormaliseCode(CodeText(std::string_view(buffer.Chars.data(), CODE_LENGTH)));
    if (TrimBlanks(c.Code.Str()).empty()) {
      ShowNotice("Give the course a code, for instance " + std::string(SAMPLE_SUBJECTS[1]) +
                 " or 01.");
    } else if (CodeInUseAmong(subject_, course_, course_ - 1) != 0) {
      ShowMessage(MSG_CODE_IN_USE);
    } else {
      return true;
    }
  }
}

void CourseEditor::Store() {
  Course& c = TheCourse();
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const RowState r = Row(slot);
    if (r.Complete()) {
      c.Slots[slot] = {static_cast<std::uint8_t>(r.Day), r.Start.Time, r.Finish.Time};
    } else {
      ClearSlot(c.Slots[slot]);
    }
  }
}

// What Escape and Cancel do in each use of the editor: during manual input they ask "Quit?"
// and Yes ends the program; in correction "Quit?" and Yes go back to the change menu; a new
// course from the change menu is not added, and a subject being added is not added at all,
// the courses confirmed before included; an existing course stays as it was.
const char* CourseEditor::EscapeHelp() const {
  if (CorrectionMode == 1) {
    return SharedTextField.AskQuit != 0 ? "back to the menu (asks)" : "back to the menu";
  }
  if (SharedTextField.AskQuit != 0) return "end the program (asks)";
  if (mode_ == COURSE_OF_NEW_SUBJECT) return "drop the whole subject";
  return mode_ == NEW_COURSE ? "add no course" : "leave as it was";
}

std::uint8_t CourseEditor::Run() {
  BuildForm();
  code_taken_ = mode_ == EXISTING_COURSE;
  at_rest_.emplace([this] {
    DrawScreen(code_taken_);
    // The code being typed, as the field shows it once it is taken.
    if (!code_taken_) {
      SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
      SetColor(Colour::YELLOW);
      OutTextXY(CODE_X, 40, TrimBlanks(TheCourse().Code.Str()));
    }
    form_.DrawAll();
  });
  if (!code_taken_) {
    // The whole screen stands while the code is typed; no cell has the focus yet.
    form_.Focus = -1;
    DrawScreen(false);
    form_.DrawAll();
    at_rest_->Claim();
    if (!EnterCode()) return Key::ESCAPE;
    code_taken_ = true;
  }
  DrawScreen(true);
  at_rest_->Claim();
  int start = StartCell(0);
  if (CorrectionMode == 1) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
      if (Offending(slot)) {
        start = StartCell(slot);
        break;
      }
    }
  }
  if (form_.Run(start) == FormEnd::Cancelled) {
    // The course stays as it was; the callers see the cancel in the text field's last key.
    SharedTextField.LastKey = Key::ESCAPE;
    return Key::ESCAPE;
  }
  Store();
  // A stale Escape left in either shared field by an earlier entry must not make the caller
  // drop the course just confirmed.
  SharedTextField.LastKey = Key::ENTER;
  SharedNumberField.LastKey = Key::ENTER;
  return Key::ENTER;
}

}  // namespace

std::uint8_t EditCourseSlots(std::uint8_t subject, std::uint8_t course, std::uint8_t mode) {
  CourseEditor editor(subject, course, mode);
  return editor.Run();
}
