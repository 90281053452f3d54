// A catalogue subject's sections, some of them left out: the narrowing of the subject picker.
#include "private/section_chooser.h"

#include <algorithm>

#include "encoding/latin1.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "private/folder_files.h"
#include "private/paged_list.h"
#include "screen/pointer.h"
#include "services/notice_panel.h"

namespace {

// Lets the user switch a subject's sections on and off on a private copy of the flags, and hands
// that copy back only when the list ends with Done. PagedList runs the screen and the keys;
// SectionChooser answers its calls for row text, colours and header from the subject and the
// flags. Each accepted toggle flips one flag, after which the header makes the courses anew to
// count them. A section without classes or cancelled shows as left out whatever its flag says.
constexpr std::size_t CODE_CHARS = 10, COMPONENT_CHARS = 10, CLASSES_CHARS = 33;

std::string Fitted(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// A section's classes, those of one time together: "Mon Wed Fri 9:00-9:50, Tue 14:00-14:50".
std::string ClassesText(const CatalogueSection& section) {
  if (section.Cancelled) return "(cancelled)";
  // The distinct start and finish pairs, in the order the meetings first give them; they are not
  // sorted.
  std::vector<std::pair<TimeOfDay, TimeOfDay>> times;
  for (const CatalogueMeeting& m : section.Meetings) {
    const std::pair time{m.Start, m.Finish};
    if (std::find(times.begin(), times.end(), time) == times.end()) times.push_back(time);
  }
  std::string text;
  for (const auto& [start, finish] : times) {
    if (!text.empty()) text += ", ";
    // Going by weekday rather than by meeting puts the days in week order, and the break names a
    // day once even when two meetings share its day and time.
    for (int d = 0; d < WEEKDAY_COUNT; ++d) {
      for (const CatalogueMeeting& m : section.Meetings) {
        if (m.Day == d && m.Start == start && m.Finish == finish) {
          text += std::string(SLOT_NAMES[d]) + " ";
          break;
        }
      }
    }
    text += TimeText(start) + "-" + TimeText(finish);
  }
  // A text of 40 characters keeps its first 30 and gets "...", which makes 33.
  if (text.size() > CLASSES_CHARS) text = text.substr(0, CLASSES_CHARS - 3) + "...";
  return text.empty() ? "(no days or times)" : text;
}

// Whether a section can be in a course: it has classes and is not cancelled.
bool Offered(const CatalogueSection& section) {
  return !section.Cancelled && !section.Meetings.empty();
}

class SectionChooser : public PagedList {
 public:
  SectionChooser(const CatalogueSubject& subject, const std::vector<bool>& left_out)
      : PagedList("Done"), subject_(subject), left_out_(left_out) {
    // The caller's flags may be empty, as the subject picker's are at first; the added ones are
    // false (kept), so every row has a flag to index.
    left_out_.resize(subject.Sections.size(), false);
    // A long code keeps its end too, where "COMP1001/Lab/01" and "COMP1001/Lab/02" differ;
    // telling every one from every other costs too much in a subject of very many sections.
    constexpr std::size_t TOLD_APART = 500;
    for (const CatalogueSection& section : subject.Sections) codes_.push_back(section.Code);
    // Above the limit the codes stay whole here, and RowLine cuts off their ends.
    if (codes_.size() <= TOLD_APART) codes_ = ShortenedNames(codes_, CODE_CHARS);
  }
  const std::vector<bool>& LeftOut() const { return left_out_; }

 protected:
  int RowCount() const override { return static_cast<int>(subject_.Sections.size()); }
  std::string RowLine(int row) const override {
    const CatalogueSection& s = subject_.Sections[static_cast<std::size_t>(row)];
    const bool kept = !left_out_[static_cast<std::size_t>(row)] && Offered(s);
    // The widths add up to the row's limit: 4 for the mark, 10, 1, 10, 1 and at most 33 make 59,
    // PagedList::ROW_CHARS.
    return std::string(kept ? "[x] " : "[ ] ") +
           Fitted(codes_[static_cast<std::size_t>(row)], CODE_CHARS) + " " +
           Fitted(subject_.Components[static_cast<std::size_t>(s.Component)], COMPONENT_CHARS) +
           " " + ClassesText(s);
  }
  std::uint8_t RowColour(int row) const override {
    const CatalogueSection& s = subject_.Sections[static_cast<std::size_t>(row)];
    if (!Offered(s) || left_out_[static_cast<std::size_t>(row)]) return Colour::LIGHT_GREY;
    return Colour::LIGHT_GREEN;
  }
  std::string EmptyLine() const override { return "(no sections)"; }
  std::string HelpLine() const override {
    return "Space/click: leave out or take back. Enter/Done: keep it.";
  }
  void DrawHeader() override {
    HidePointer();
    SetFillStyle(SOLID_FILL, Colour::DARK_GREY);
    // Clears both old lines, since a new one may be shorter than the one it replaces.
    Bar(124, HEADER_Y - 2, 616, SECOND_Y + 10);
    SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
    SetColor(Colour::LIGHT_GREEN);
    OutTextXY(124, HEADER_Y,
              ("Sections of " + subject_.Code + " " + subject_.Title).substr(0, 60) + ":");
    const SubjectCourses courses = MakeCourses(subject_, left_out_);
    std::string line = std::to_string(courses.SectionsUsed) + " of " +
                       std::to_string(subject_.Sections.size()) + " kept: ";
    if (courses.Error.empty()) {
      line += std::to_string(courses.Courses.size()) +
              (courses.Courses.size() == 1 ? " course" : " courses");
    } else if (courses.Count > MAX_COURSES) {
      // From COUNT_LIMIT on the number is shown only as a lower bound. With a maximum of 40, a
      // count of 56 reads "56 courses, more than 40".
      line += (courses.Count >= COUNT_LIMIT ? "more than " : "") + std::to_string(courses.Count) +
              " courses, more than " + std::to_string(MAX_COURSES);
    } else {
      line += "no course";
    }
    SetColor(courses.Error.empty() ? Colour::WHITE : Colour::LIGHT_RED);
    // 61 characters of 8 pixels from x = 124 end at 612, inside the bar's edge at 616.
    OutTextXY(124, SECOND_Y, line.substr(0, 61));
    ShowPointer();
  }
  void Toggle(int row) override {
    const auto i = static_cast<std::size_t>(row);
    const CatalogueSection& section = subject_.Sections[i];
    // The flag stays untouched here, so the header's count still holds and only the rows are drawn
    // again.
    if (!Offered(section)) {
      DrawPage();
      ShowNotice("Section " + section.Code +
                 (section.Cancelled ? " is cancelled" : " has no days or times") +
                 ": it is left out in any case.");
      return;
    }
    left_out_[i] = !left_out_[i];
    DrawHeader();
    DrawPage();
  }
  // Accepts a choice that gives no course too; the subject picker then takes the subject's mark
  // away.
  Answer Finish() override { return Answer::Done; }

 private:
  // Held by reference, so the subject must outlive the chooser.
  const CatalogueSubject& subject_;
  std::vector<bool> left_out_;
  std::vector<std::string> codes_;  // as the rows show them
};

}  // namespace

bool ChooseSections(const CatalogueSubject& subject, std::vector<bool>& left_out) {
  SectionChooser chooser(subject, left_out);
  if (chooser.Run() != PagedList::Answer::Done) return false;
  left_out = chooser.LeftOut();
  return true;
}
