// The subject picker of a catalogue: its subjects in pages, filtered by what is typed, marked
// with Space or a click, taken with Enter.
#include "private/subject_picker.h"

#include <algorithm>

#include "encoding/latin1.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "private/button.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "screen/pointer.h"
#include "screen/screen_frame.h"
#include "services/notice_panel.h"
#include "services/text_helpers.h"

namespace {

constexpr int ROWS = 12;  // subjects on a page
static_assert(ROWS <= MAX_CHOICE_ITEMS, "every row is an item of the list");
constexpr int LIST_X = 124, LIST_Y = 124, ROW_WIDTH = 492, ROW_HEIGHT = 18, ROW_GAP = 4;
constexpr int FIND_X = 124, FIND_Y = 78, MARKED_X = 476;
constexpr int BUTTON_Y = 402, PREVIOUS_X = 124, NEXT_X = 224, TAKE_X = 432, CANCEL_X = 532;
constexpr int PAGE_X = 322;
constexpr std::size_t CODE_CHARS = 10, TITLE_CHARS = 30, FILE_NAME_CHARS = 28;
constexpr std::size_t MAX_FIND_CHARS = 20;

// A text cut or filled with blanks to `width` characters.
std::string Fitted(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// What a search compares: lower case, without blanks and punctuation ("MATH 101" and "math101"
// are one).
std::string SearchKey(std::string_view latin1) {
  std::string key;
  for (const char c : FoldCase(latin1)) {
    const auto u = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || u >= 0xC0) key += c;
  }
  return key;
}

// A catalogue's message (UTF-8) as the screen shows it.
std::string Shown(const std::string& utf8) {
  return Latin1CharactersOf(utf8);
}

struct PickerSubject {
  std::string Code, Title;  // Latin-1
  std::string Key;          // SearchKey of the code and the title
  std::size_t Courses = 0;
  std::string Error;  // UTF-8; not empty: it cannot be taken
};

// The rows of a page: the list's panels, each with the line of its subject.
class SubjectRows : public ChoiceList {
 public:
  std::string Lines[ROWS];
  std::uint8_t Colours[ROWS] = {};

  void PaintItem(std::uint8_t raised, std::uint8_t index) override {
    const int x = ItemX[index], y = ItemY[index];
    SetPanelRaised(raised, ItemStyle);
    DrawPanel(x, y, x + ItemWidth, y + ItemHeight, ItemStyle);
    SetPanelRaised(1, ItemStyle);
    SetColor(raised != 0 ? Colours[index] : CurrentTextColour);
    SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
    OutTextXY(x + 8, y + 5, Lines[index]);
  }
};

class SubjectPicker {
 public:
  SubjectPicker(const Catalogue& catalogue, const std::string& file_name);

  bool Run(std::vector<std::string>& report);

 private:
  enum class Answer { Going, Taken, Left };

  int Pages() const {
    return std::max<int>(1, (static_cast<int>(shown_.size()) + ROWS - 1) / ROWS);
  }
  int Page() const { return current_ / ROWS; }
  void Filter();
  void DrawScreen();
  void DrawFind();
  void DrawPage();
  void MoveTo(int index);
  void Toggle(int index);
  Answer Key();
  // A press of the left button: a button follows it until it comes up, elsewhere the click
  // counts where it comes up.
  Answer Press(int x, int y);
  Answer Click(int x, int y);
  Answer Take(std::vector<std::string>& report);

  const Catalogue& catalogue_;
  std::string file_name_;
  std::vector<PickerSubject> subjects_;
  std::vector<int> shown_;   // the subjects the filter lets through, in catalogue order
  std::vector<int> marked_;  // in the order marked
  std::string typed_;        // the filter, Latin-1
  int current_ = 0;          // index into shown_
  SubjectRows rows_;
};

SubjectPicker::SubjectPicker(const Catalogue& catalogue, const std::string& file_name)
    : catalogue_(catalogue), file_name_(file_name) {
  for (const CatalogueSubject& subject : catalogue.Subjects) {
    const SubjectCourses courses = MakeCourses(subject, {});
    subjects_.push_back({subject.Code, subject.Title, SearchKey(subject.Code + subject.Title),
                         courses.Courses.size(), courses.Error});
  }
  Filter();
}

void SubjectPicker::Filter() {
  shown_.clear();
  const std::string key = SearchKey(typed_);
  for (std::size_t i = 0; i < subjects_.size(); ++i) {
    if (subjects_[i].Key.find(key) != std::string::npos) shown_.push_back(static_cast<int>(i));
  }
  current_ = 0;
}

void SubjectPicker::DrawScreen() {
  HidePointer();
  DrawScreenFrame();
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  DrawPanel(110, 40, 630, 100, SharedPanelStyle);
  SetColor(Colour::LIGHT_GREEN);
  const std::string name = file_name_.size() > FILE_NAME_CHARS
                               ? "..." + file_name_.substr(file_name_.size() - FILE_NAME_CHARS + 3)
                               : file_name_;
  OutTextXY(124, 54, "Choose up to " + std::to_string(MAX_SUBJECTS) + " subjects of " + name + ":");
  DrawPanel(110, 110, 630, 450, SharedPanelStyle);
  DrawButton(PREVIOUS_X, BUTTON_Y, "Previous");
  DrawButton(NEXT_X, BUTTON_Y, "Next");
  DrawButton(TAKE_X, BUTTON_Y, "Take");
  DrawButton(CANCEL_X, BUTTON_Y, CANCEL_TEXT);
  SetColor(Colour::WHITE);
  OutTextXY(124, 426, "Type: find. Space/click: mark. Enter/Take: take. Esc: leave.");
  DrawFind();
  DrawPage();
  ShowPointer();
}

// The find line: what is typed, and how many subjects are marked.
void SubjectPicker::DrawFind() {
  HidePointer();
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(FIND_X, FIND_Y - 2, 616, FIND_Y + 10);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  SetColor(Colour::WHITE);
  OutTextXY(FIND_X, FIND_Y, "Find: " + typed_ + "_");
  OutTextXY(MARKED_X, FIND_Y,
            std::to_string(marked_.size()) + " of " + std::to_string(MAX_SUBJECTS) + " marked");
  ShowPointer();
}

void SubjectPicker::DrawPage() {
  HidePointer();
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(LIST_X, LIST_Y, LIST_X + ROW_WIDTH + 2, LIST_Y + ROWS * (ROW_HEIGHT + ROW_GAP));
  Bar(PAGE_X, BUTTON_Y, TAKE_X - 4, BUTTON_Y + BUTTON_HEIGHT);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  const int first = Page() * ROWS;
  const int count = std::min<int>(ROWS, static_cast<int>(shown_.size()) - first);
  if (count <= 0) {
    SetColor(Colour::WHITE);
    OutTextXY(
        LIST_X, LIST_Y + 6,
        subjects_.empty() ? "(no subjects)" : "(no subject's code or title has " + typed_ + ")");
  } else {
    rows_.Init();
    rows_.SetCurrentColour(Colour::YELLOW);
    rows_.PlaceColumn(LIST_X, LIST_Y, ROW_WIDTH, ROW_HEIGHT, ROW_GAP,
                      static_cast<std::uint8_t>(count - 1));
    for (int r = 0; r < count; ++r) {
      const int index = shown_[static_cast<std::size_t>(first + r)];
      const PickerSubject& s = subjects_[static_cast<std::size_t>(index)];
      const auto place = std::find(marked_.begin(), marked_.end(), index);
      std::string mark = "[  ]";
      if (place != marked_.end()) {
        const std::string number = std::to_string(place - marked_.begin() + 1);
        mark = "[" + std::string(2 - number.size(), ' ') + number + "]";
      }
      const std::string courses = !s.Error.empty() ? "cannot be taken"
                                  : s.Courses == 1 ? "1 course"
                                                   : std::to_string(s.Courses) + " courses";
      rows_.Lines[r] = mark + " " + Fitted(s.Code, CODE_CHARS) + " " +
                       Fitted(s.Title, TITLE_CHARS) + " " + courses;
      rows_.Colours[r] = static_cast<std::uint8_t>(!s.Error.empty()         ? Colour::LIGHT_GREY
                                                   : place != marked_.end() ? Colour::WHITE
                                                                            : Colour::LIGHT_GREEN);
    }
    rows_.DrawAll();
    rows_.PaintItem(0, static_cast<std::uint8_t>(current_ - first));
  }
  SetColor(Colour::WHITE);
  OutTextXY(PAGE_X + 4, BUTTON_Y + 4,
            "Page " + std::to_string(Page() + 1) + " of " + std::to_string(Pages()));
  ShowPointer();
}

// Makes subject `index` of the shown ones current, turning the page when it is on another.
void SubjectPicker::MoveTo(int index) {
  if (shown_.empty()) return;
  const int last = static_cast<int>(shown_.size()) - 1;
  index = index < 0 ? last : index > last ? 0 : index;
  const int page = Page();
  const int before = current_;
  current_ = index;
  if (index / ROWS != page) {
    DrawPage();
    return;
  }
  HidePointer();
  rows_.PaintItem(1, static_cast<std::uint8_t>(before - page * ROWS));
  rows_.PaintItem(0, static_cast<std::uint8_t>(current_ - page * ROWS));
  ShowPointer();
}

// Marks the shown subject `index`, or takes its mark away.
void SubjectPicker::Toggle(int index) {
  const int subject = shown_[static_cast<std::size_t>(index)];
  const PickerSubject& s = subjects_[static_cast<std::size_t>(subject)];
  current_ = index;
  const auto place = std::find(marked_.begin(), marked_.end(), subject);
  if (place != marked_.end()) {
    marked_.erase(place);
  } else if (!s.Error.empty()) {
    DrawPage();
    ShowNotice(s.Code + " cannot be taken: " + Shown(s.Error) + ".");
    return;
  } else if (static_cast<int>(marked_.size()) == MAX_SUBJECTS) {
    DrawPage();
    ShowNotice("A schedule holds at most " + std::to_string(MAX_SUBJECTS) +
               " subjects: take a mark away first.");
    return;
  } else {
    marked_.push_back(subject);
  }
  DrawFind();
  DrawPage();
}

SubjectPicker::Answer SubjectPicker::Take(std::vector<std::string>& report) {
  if (marked_.empty()) {
    ShowNotice("No subject is marked: Space or a click marks the subjects to take.");
    return Answer::Going;
  }
  std::string error;
  if (!ImportSubjects(catalogue_, marked_, {}, TheSchedule, report, error)) {
    ShowNotice("Nothing was loaded. " + Shown(error) + ".");
    return Answer::Going;
  }
  return Answer::Taken;
}

SubjectPicker::Answer SubjectPicker::Press(int x, int y) {
  if (OnButton(PREVIOUS_X, BUTTON_Y, x, y)) {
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
  if (OnButton(TAKE_X, BUTTON_Y, x, y)) {
    return FollowButtonPress(TAKE_X, BUTTON_Y, "Take") ? Answer::Taken : Answer::Going;
  }
  if (OnButton(CANCEL_X, BUTTON_Y, x, y)) {
    return FollowButtonPress(CANCEL_X, BUTTON_Y, CANCEL_TEXT) ? Answer::Left : Answer::Going;
  }
  int buttons = 0;
  while (ReadPointer(x, y, buttons)) {
  }
  return Click(x, y);
}

SubjectPicker::Answer SubjectPicker::Click(int x, int y) {
  const int first = Page() * ROWS;
  const int count = std::min<int>(ROWS, static_cast<int>(shown_.size()) - first);
  for (int r = 0; r < count; ++r) {
    if (x >= rows_.ItemX[r] && x <= rows_.ItemX[r] + rows_.ItemWidth && y >= rows_.ItemY[r] &&
        y <= rows_.ItemY[r] + rows_.ItemHeight) {
      Toggle(first + r);
      break;
    }
  }
  return Answer::Going;
}

SubjectPicker::Answer SubjectPicker::Key() {
  const unsigned char code = ReadKey();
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
        MoveTo(std::max(0, current_ - ROWS));
        break;
      case ScanCode::RIGHT:
      case ScanCode::PAGE_DOWN:
        MoveTo(std::min<int>(static_cast<int>(shown_.size()) - 1, current_ + ROWS));
        break;
      case ScanCode::HOME:
        MoveTo(0);
        break;
      case ScanCode::END:
        MoveTo(static_cast<int>(shown_.size()) - 1);
        break;
      default:
        break;
    }
    return Answer::Going;
  }
  if (code == Key::ENTER) return Answer::Taken;
  if (code == Key::ESCAPE && typed_.empty()) return Answer::Left;
  if (code == Key::SPACE) {
    if (!shown_.empty()) Toggle(current_);
    return Answer::Going;
  }
  const std::string before = typed_;
  if (code == Key::ESCAPE) {
    typed_.clear();
  } else if (code == Key::BACKSPACE) {
    if (!typed_.empty()) typed_.pop_back();
  } else if (code > Key::SPACE && code != Key::CTRL_BACKSPACE && typed_.size() < MAX_FIND_CHARS) {
    typed_ += static_cast<char>(code);
  }
  if (typed_ != before) {
    Filter();
    DrawFind();
    DrawPage();
  }
  return Answer::Going;
}

bool SubjectPicker::Run(std::vector<std::string>& report) {
  DrawScreen();
  for (;;) {
    Answer result = Answer::Going;
    ShowPointer();
    // The keyboard comes first: a key and a press at the same moment count as the key.
    int x = 0, y = 0, buttons = 0;
    while (!KeyPressed() && !ReadPointer(x, y, buttons)) {
    }
    if (KeyPressed()) {
      HidePointer();
      result = Key();
    } else if (buttons == MOUSE_LEFT) {
      result = Press(x, y);
      HidePointer();
    } else {
      // Other buttons do nothing; their press is not seen again.
      while (ReadPointer(x, y, buttons)) {
      }
      HidePointer();
    }
    if (result == Answer::Taken) result = Take(report);
    if (result == Answer::Left) return false;
    if (result == Answer::Taken) return true;
  }
}

}  // namespace

bool PickCatalogueSubjects(const Catalogue& catalogue, const std::string& file_name,
                           std::vector<std::string>& report) {
  SubjectPicker picker(catalogue, file_name);
  return picker.Run(report);
}
