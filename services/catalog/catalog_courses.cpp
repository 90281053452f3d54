// From sections to courses: linking the components, the meetings into the program's slots.
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "encoding/latin1.h"
#include "model/slot_clash.h"
#include "private/catalog_codes.h"
#include "private/catalog_text.h"
#include "private/section_names.h"
#include "services/catalog.h"

namespace {

constexpr int FIRST_SPECIAL_SLOT = 7;
constexpr int SPECIAL_SLOTS = 2;

std::string MeetingText(const CatalogueMeeting& m) {
  return std::string(DAY_NAMES_IN_FULL[m.Day]) + " " + TimeText(m.Start) + "-" + TimeText(m.Finish);
}

// Two meetings on one day that the program's checks would see as overlapping: every
// combination holding both would be sent to correction. The same meeting in two sections (a
// lecture and its lab listing one class) is one class, not two that meet.
bool Meet(const CatalogueMeeting& a, const CatalogueMeeting& b) {
  return a.Day == b.Day && !a.SameTime(b) && TimesMeet(a.Start, a.Finish, b.Start, b.Finish);
}

// The first pair of meetings, one of each list (or two of one list when both are the same),
// that meet; nothing when none do.
std::optional<std::pair<CatalogueMeeting, CatalogueMeeting>> MeetingClash(
    const std::vector<CatalogueMeeting>& a, const std::vector<CatalogueMeeting>& b, bool same) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = same ? i + 1 : 0; j < b.size(); ++j) {
      if (Meet(a[i], b[j])) return std::pair{a[i], b[j]};
    }
  }
  return std::nullopt;
}

// Links agree when they are equal (case ignored) or one of them is empty.
bool LinksAgree(const CatalogueSection& a, const CatalogueSection& b) {
  return a.Link.empty() || b.Link.empty() || MatchKey(a.Link) == MatchKey(b.Link);
}

class CourseMaker {
 public:
  CourseMaker(const CatalogueSubject& subject, SubjectCourses& out)
      : subject_(subject), out_(out) {}

  void Make(const std::vector<bool>& left_out);

 private:
  const CatalogueSection& SectionAt(int index) const {
    return subject_.Sections[static_cast<std::size_t>(index)];
  }
  // Chooses a section of component part `part` onwards; false once the count reaches its limit.
  bool Choose(std::size_t part);
  void Build();

  const CatalogueSubject& subject_;
  SubjectCourses& out_;
  std::vector<std::vector<int>> parts_;  // the sections of each component that takes part
  std::vector<int> chosen_;
  std::set<std::pair<int, int>> clashes_noted_;
};

void CourseMaker::Make(const std::vector<bool>& left_out) {
  std::vector<std::vector<int>> by_component(subject_.Components.size());
  std::vector<bool> had_sections(subject_.Components.size(), false);
  for (std::size_t i = 0; i < subject_.Sections.size(); ++i) {
    const CatalogueSection& section = subject_.Sections[i];
    const auto component = static_cast<std::size_t>(section.Component);
    had_sections[component] = true;
    if (i < left_out.size() && left_out[i]) continue;
    const std::string label = SectionLabel(subject_, section);
    // A section without a meeting had only rows without days or times, each of which the
    // subject's warnings name.
    if (section.Meetings.empty()) continue;
    if (const auto clash = MeetingClash(section.Meetings, section.Meetings, true)) {
      out_.Notes.push_back(SubjectLabel(subject_) + ": section " + label +
                           " is left out: its own classes meet (" + MeetingText(clash->first) +
                           " and " + MeetingText(clash->second) + ")");
      continue;
    }
    by_component[component].push_back(static_cast<int>(i));
    ++out_.SectionsUsed;
  }
  for (std::size_t k = 0; k < by_component.size(); ++k) {
    if (!by_component[k].empty()) {
      parts_.push_back(by_component[k]);
    } else if (had_sections[k] && subject_.Components.size() > 1) {
      out_.Notes.push_back(SubjectLabel(subject_) + ": no " +
                           (subject_.Components[k].empty() ? std::string("component-less")
                                                           : Latin1ToUtf8(subject_.Components[k])) +
                           " section is left with days and times, so the courses are made of "
                           "the other components");
    }
  }
  if (parts_.empty()) {
    out_.Error = "no section is left with days and times";
    return;
  }
  Choose(0);
  if (!out_.Error.empty()) return;
  if (out_.Count == 0) {
    out_.Error =
        "no section of one component can be taken with a section of the other (their "
        "links differ or their classes meet)";
    return;
  }
  if (out_.Count > MAX_COURSES) {
    std::string sections;
    for (std::size_t k = 0; k < by_component.size(); ++k) {
      if (by_component[k].empty()) continue;
      if (!sections.empty()) sections += ", ";
      sections +=
          std::to_string(by_component[k].size()) +
          (subject_.Components[k].empty() ? "" : " " + Latin1ToUtf8(subject_.Components[k]));
    }
    const bool several = parts_.size() > 1;
    out_.Error = "gives " + std::string(out_.Count >= COUNT_LIMIT ? "more than " : "") +
                 std::to_string(out_.Count) + " courses (from " + sections + " sections" +
                 (several ? ", as their links allow" : "") + "); a subject holds at most " +
                 std::to_string(MAX_COURSES);
    out_.Courses.clear();
  }
}

bool CourseMaker::Choose(std::size_t part) {
  if (part == parts_.size()) {
    ++out_.Count;
    if (out_.Count <= MAX_COURSES) Build();
    return out_.Count < COUNT_LIMIT;
  }
  for (const int candidate : parts_[part]) {
    const CatalogueSection& section = SectionAt(candidate);
    bool fits = true;
    for (const int other : chosen_) {
      const CatalogueSection& taken = SectionAt(other);
      if (!LinksAgree(section, taken)) {
        fits = false;
        break;
      }
      if (const auto clash = MeetingClash(taken.Meetings, section.Meetings, false)) {
        fits = false;
        if (clashes_noted_.insert({other, candidate}).second) {
          out_.Notes.push_back(
              SubjectLabel(subject_) + ": sections " + SectionLabel(subject_, taken) + " and " +
              SectionLabel(subject_, section) + " are not combined: their classes meet (" +
              MeetingText(clash->first) + " and " + MeetingText(clash->second) + ")");
        }
        break;
      }
    }
    if (!fits) continue;
    chosen_.push_back(candidate);
    const bool go_on = Choose(part + 1);
    chosen_.pop_back();
    if (!go_on) return false;
  }
  return true;
}

void CourseMaker::Build() {
  CatalogueCourse course;
  course.Sections = chosen_;
  std::vector<CatalogueMeeting> meetings;
  for (const int index : chosen_) {
    const CatalogueSection& section = SectionAt(index);
    if (!course.FullCode.empty()) course.FullCode += '/';
    course.FullCode += section.Code;
    meetings.insert(meetings.end(), section.Meetings.begin(), section.Meetings.end());
  }
  std::sort(meetings.begin(), meetings.end(), [](const auto& a, const auto& b) {
    return std::tie(a.Day, a.Start, a.Finish) < std::tie(b.Day, b.Start, b.Finish);
  });
  // Two sections may list the same meeting (a lecture and its lab in one room at one time
  // are one class); it takes one slot.
  meetings.erase(std::unique(meetings.begin(), meetings.end(),
                             [](const auto& a, const auto& b) { return a.SameTime(b); }),
                 meetings.end());
  for (TimeSlot& slot : course.Record.Slots) ClearSlot(slot);
  int special = FIRST_SPECIAL_SLOT;
  std::vector<bool> day_used(WEEKDAY_COUNT, false);
  for (const CatalogueMeeting& m : meetings) {
    int slot = m.Day;
    if (day_used[static_cast<std::size_t>(m.Day)]) {
      if (special == FIRST_SPECIAL_SLOT + SPECIAL_SLOTS) {
        std::set<int> days;
        for (const CatalogueMeeting& each : meetings) days.insert(each.Day);
        if (out_.Error.empty()) {
          out_.Error = "course " + Latin1ToUtf8(course.FullCode) + " has " +
                       std::to_string(meetings.size()) + " classes on " +
                       std::to_string(days.size()) + (days.size() == 1 ? " day" : " days") +
                       "; a course holds one class a day and two more (the special slots)";
        }
        return;
      }
      slot = special++;
    }
    day_used[static_cast<std::size_t>(m.Day)] = true;
    course.Record.Slots[slot] = {static_cast<std::uint8_t>(m.Day), m.Start, m.Finish};
  }
  out_.Courses.push_back(std::move(course));
}

}  // namespace

SubjectCourses MakeCourses(const CatalogueSubject& subject, const std::vector<bool>& left_out) {
  SubjectCourses out;
  if (!subject.Error.empty()) {
    out.Error = subject.Error;
    return out;
  }
  CourseMaker(subject, out).Make(left_out);
  if (!out.Error.empty()) {
    out.Courses.clear();
    return out;
  }
  std::vector<std::string> full;
  for (const CatalogueCourse& course : out.Courses) full.push_back(course.FullCode);
  const std::vector<std::string> codes = CourseCodes(full);
  for (std::size_t k = 0; k < out.Courses.size(); ++k) out.Courses[k].Record.Code.Assign(codes[k]);
  return out;
}
