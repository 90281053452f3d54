// The subject picker of a catalogue: its subjects in pages, filtered by what is typed, marked
// with Space or a click, narrowed with Tab, taken with Enter.
#include "private/subject_picker.h"

#include <algorithm>

#include "encoding/latin1.h"
#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "private/paged_list.h"
#include "private/section_chooser.h"
#include "screen/pointer.h"
#include "services/notice_panel.h"
#include "services/text_helpers.h"

namespace {

constexpr int MARKED_X = 476;
// A code of up to 12 characters is shown whole ("COMPSCI 61A" and "COMPSCI 61B" apart).
constexpr std::size_t CODE_CHARS = 12, TITLE_CHARS = 30, FILE_NAME_CHARS = 28;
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

// A subject as the picker shows it, with its sections as narrowed.
struct PickerSubject {
  std::string Key;  // SearchKey of the code and the title
  SubjectCourses Courses;
};

class SubjectPicker : public PagedList {
 public:
  SubjectPicker(const Catalogue& catalogue, const std::string& file_name,
                std::vector<std::string>& report);

 protected:
  int RowCount() const override { return static_cast<int>(shown_.size()); }
  std::string RowLine(int row) const override;
  std::uint8_t RowColour(int row) const override;
  std::string EmptyLine() const override {
    return catalogue_.Subjects.empty() ? "(no subjects)"
                                       : "(no subject's code or title has " + typed_ + ")";
  }
  std::string HelpLine() const override {
    return "Type: find. Space/click: mark. Tab: sections. Enter: take.";
  }
  void DrawHeader() override;
  void Toggle(int row) override;
  Answer Finish() override;
  Answer OtherKey(unsigned char code) override;

 private:
  const CatalogueSubject& SubjectAt(int row) const {
    return catalogue_.Subjects[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])];
  }
  void Filter();
  void Narrow(int row);

  const Catalogue& catalogue_;
  std::string file_name_;
  std::vector<std::string>& report_;
  std::vector<PickerSubject> subjects_;
  LeftOutSections left_out_;
  std::vector<int> shown_;   // the subjects the filter lets through, in catalogue order
  std::vector<int> marked_;  // in the order marked
  std::string typed_;        // the filter, Latin-1
};

SubjectPicker::SubjectPicker(const Catalogue& catalogue, const std::string& file_name,
                             std::vector<std::string>& report)
    : PagedList("Take"), catalogue_(catalogue), file_name_(file_name), report_(report) {
  left_out_.resize(catalogue.Subjects.size());
  for (const CatalogueSubject& subject : catalogue.Subjects) {
    subjects_.push_back({SearchKey(subject.Code + subject.Title), MakeCourses(subject, {})});
  }
  Filter();
}

void SubjectPicker::Filter() {
  shown_.clear();
  const std::string key = SearchKey(typed_);
  for (std::size_t i = 0; i < subjects_.size(); ++i) {
    if (subjects_[i].Key.find(key) != std::string::npos) shown_.push_back(static_cast<int>(i));
  }
  SetCurrent(0);
}

std::string SubjectPicker::RowLine(int row) const {
  const int index = shown_[static_cast<std::size_t>(row)];
  const CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(index)];
  const SubjectCourses& courses = subjects_[static_cast<std::size_t>(index)].Courses;
  const auto place = std::find(marked_.begin(), marked_.end(), index);
  std::string mark = "[  ]";
  if (place != marked_.end()) {
    const std::string number = std::to_string(place - marked_.begin() + 1);
    mark = "[" + std::string(2 - number.size(), ' ') + number + "]";
  }
  std::string count = "cannot be taken";
  if (courses.Error.empty()) {
    count = courses.Courses.size() == 1 ? "1 course"
                                        : std::to_string(courses.Courses.size()) + " courses";
  } else if (courses.Count > MAX_COURSES) {
    count = (courses.Count >= COUNT_LIMIT ? ">" : "") + std::to_string(courses.Count) + " courses";
  }
  // The count stands at the row's end; a long one ("cannot be taken") shortens the title.
  const std::string start = mark + " " + Fitted(subject.Code, CODE_CHARS) + " ";
  const std::size_t title_room = PagedList::ROW_CHARS - start.size() - 1 - count.size();
  return start +
         Fitted(subject.Title.substr(0, std::min(TITLE_CHARS, title_room)),
                PagedList::ROW_CHARS - start.size() - count.size()) +
         count;
}

std::uint8_t SubjectPicker::RowColour(int row) const {
  const int index = shown_[static_cast<std::size_t>(row)];
  if (!subjects_[static_cast<std::size_t>(index)].Courses.Error.empty()) return Colour::LIGHT_GREY;
  const bool marked = std::find(marked_.begin(), marked_.end(), index) != marked_.end();
  return marked ? Colour::WHITE : Colour::LIGHT_GREEN;
}

// The title with the file's name, and the find line: what is typed, and how many are marked.
void SubjectPicker::DrawHeader() {
  HidePointer();
  SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
  Bar(124, HEADER_Y - 2, 616, SECOND_Y + 10);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  SetColor(Colour::LIGHT_GREEN);
  const std::string name = file_name_.size() > FILE_NAME_CHARS
                               ? "..." + file_name_.substr(file_name_.size() - FILE_NAME_CHARS + 3)
                               : file_name_;
  OutTextXY(124, HEADER_Y,
            "Choose up to " + std::to_string(MAX_SUBJECTS) + " subjects of " + name + ":");
  SetColor(Colour::WHITE);
  OutTextXY(124, SECOND_Y, "Find: " + typed_ + "_");
  OutTextXY(MARKED_X, SECOND_Y,
            std::to_string(marked_.size()) + " of " + std::to_string(MAX_SUBJECTS) + " marked");
  ShowPointer();
}

void SubjectPicker::Toggle(int row) {
  const int index = shown_[static_cast<std::size_t>(row)];
  const CatalogueSubject& subject = SubjectAt(row);
  const SubjectCourses& courses = subjects_[static_cast<std::size_t>(index)].Courses;
  const auto place = std::find(marked_.begin(), marked_.end(), index);
  if (place != marked_.end()) {
    marked_.erase(place);
  } else if (!courses.Error.empty()) {
    DrawPage();
    const bool narrow = courses.Count > MAX_COURSES;
    ShowNotice(subject.Code + (narrow ? " " : " cannot be taken: ") + Shown(courses.Error) +
               (narrow ? ". Tab shows its sections, to leave some out." : "."));
    return;
  } else if (static_cast<int>(marked_.size()) == MAX_SUBJECTS) {
    DrawPage();
    ShowNotice("A schedule holds at most " + std::to_string(MAX_SUBJECTS) +
               " subjects: take a mark away first.");
    return;
  } else {
    marked_.push_back(index);
  }
  DrawHeader();
  DrawPage();
}

// The current subject's sections, to leave some out; its courses are made again.
void SubjectPicker::Narrow(int row) {
  const int index = shown_[static_cast<std::size_t>(row)];
  std::vector<bool>& left_out = left_out_[static_cast<std::size_t>(index)];
  if (ChooseSections(SubjectAt(row), left_out)) {
    SubjectCourses& courses = subjects_[static_cast<std::size_t>(index)].Courses;
    courses = MakeCourses(SubjectAt(row), left_out);
    // A subject narrowed to nothing it can give is no longer taken.
    if (!courses.Error.empty()) std::erase(marked_, index);
  }
  DrawScreen();
}

PagedList::Answer SubjectPicker::Finish() {
  if (marked_.empty()) {
    ShowNotice("No subject is marked: Space or a click marks the subjects to take.");
    return Answer::Going;
  }
  std::string error;
  if (!ImportSubjects(catalogue_, marked_, left_out_, TheSchedule, report_, error)) {
    ShowNotice("Nothing was loaded. " + Shown(error) + ".");
    return Answer::Going;
  }
  return Answer::Done;
}

PagedList::Answer SubjectPicker::OtherKey(unsigned char code) {
  if (code == Key::ESCAPE && typed_.empty()) return Answer::Left;
  if (code == Key::TAB) {
    if (!shown_.empty()) Narrow(Current());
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
    DrawHeader();
    DrawPage();
  }
  return Answer::Going;
}

}  // namespace

bool PickCatalogueSubjects(const Catalogue& catalogue, const std::string& file_name,
                           std::vector<std::string>& report) {
  SubjectPicker picker(catalogue, file_name, report);
  return picker.Run() == PagedList::Answer::Done;
}
