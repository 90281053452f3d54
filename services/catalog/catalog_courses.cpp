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
// A refusal names at most this many sections or pairs, then counts the rest.
constexpr std::size_t NAMED_IN_REFUSAL = 6;
// Pairs of sections that do not go together are remembered up to this many (each is named
// once); past it they are counted no more.
constexpr std::size_t PAIRS_REMEMBERED = 100000;
// The most checks of a pair of sections made for one subject: sections that meet or are not
// linked, in their hundreds of thousands, could take hours to try in every combination.
constexpr long CHECKS_MADE = 20000000;

std::string MeetingText(const CatalogueMeeting& m) {
  return std::string(DAY_NAMES_IN_FULL[m.Day]) + " " + TimeText(m.Start) + "-" +
         TimeText(m.Finish) + " (line " + std::to_string(m.Line) + ")";
}

// The first pair of meetings, one of each list, that the program's checks would see as
// overlapping (one starting as the other ends counts): every combination holding both would
// be sent to correction. Nothing when none do.
std::optional<std::pair<CatalogueMeeting, CatalogueMeeting>> MeetingClash(
    const std::vector<CatalogueMeeting>& a, const std::vector<CatalogueMeeting>& b) {
  for (const CatalogueMeeting& first : a) {
    for (const CatalogueMeeting& second : b) {
      if (first.Day == second.Day &&
          TimesMeet(first.Start, first.Finish, second.Start, second.Finish)) {
        return std::pair{first, second};
      }
    }
  }
  return std::nullopt;
}

// The first few of `total` items and the count of the others: "A, B and C", "A, B ... and 4
// more".
std::string Listed(const std::vector<std::string>& items, std::size_t total,
                   const char* separator = ", ") {
  // Items that hold commas and "and" themselves are set apart by semicolons only.
  const std::string last_separator = std::string(separator) == ", " ? " and " : separator;
  std::string text;
  const std::size_t shown = std::min(items.size(), NAMED_IN_REFUSAL);
  for (std::size_t i = 0; i < shown; ++i) {
    const bool last = i + 1 == shown && shown == total;
    text += (i == 0 ? "" : last ? last_separator : separator) + items[i];
  }
  if (shown < total) text += last_separator + std::to_string(total - shown) + " more";
  return text;
}

std::string Listed(const std::vector<std::string>& items) {
  return Listed(items, items.size());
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
  std::string Label(int index, const std::string& detail = "") const {
    return SectionLabel(subject_, SectionAt(index), detail);
  }
  // A section left out, as a refusal names it: "L02 (Lecture)", "L02 (Lecture, cancelled)".
  std::string LeftOutLabel(int index) const {
    return Label(index, SectionAt(index).Cancelled ? "cancelled" : "");
  }
  std::string LineOf(int index) const { return "line " + std::to_string(SectionAt(index).Line); }
  std::string LinkOf(int index) const { return "link " + ShownValue(SectionAt(index).Link); }
  // Links agree when they are equal (case ignored) or one of them is empty.
  bool LinksAgree(int a, int b) const {
    const std::string &first = link_keys_[static_cast<std::size_t>(a)],
                      &second = link_keys_[static_cast<std::size_t>(b)];
    return first.empty() || second.empty() || first == second;
  }
  // Why no section at all is left: none has a time, or every one is left out.
  std::string NothingLeft(const std::vector<int>& timeless, const std::vector<int>& left) const;
  // A section whose link no section of another component shares gives no course: noted.
  void NoteUnlinked();
  // Chooses a section of component part `part` onwards; false once the count reaches its limit.
  bool Choose(std::size_t part);
  void Build();

  const CatalogueSubject& subject_;
  SubjectCourses& out_;
  std::vector<std::vector<int>> parts_;  // the sections of each component that takes part
  std::vector<int> part_components_;     // the component of each part
  std::vector<std::string> link_keys_;   // each section's link, by MatchKey
  std::vector<int> chosen_;
  // Pairs of sections that do not go together, and why each, for a refusal.
  std::set<std::pair<int, int>> failed_pairs_;  // up to PAIRS_REMEMBERED
  bool pairs_forgotten_ = false;                // more failed than were remembered
  std::vector<std::string> failures_;           // the first NAMED_IN_REFUSAL of them
  std::size_t clashes_ = 0;                     // pairs whose classes meet
  long checks_ = 0;
};

std::string CourseMaker::NothingLeft(const std::vector<int>& timeless,
                                     const std::vector<int>& left) const {
  std::vector<std::string> without, out;
  for (const int i : timeless) without.push_back(Label(i, LineOf(i)));
  for (const int i : left) out.push_back(LeftOutLabel(i));
  if (out.empty()) return "no section has days and times: " + Listed(without);
  if (without.empty()) return "every section is left out: " + Listed(out);
  return "no section is left: " + Listed(without) + (without.size() == 1 ? " has" : " have") +
         " no days or times, " + Listed(out) + (out.size() == 1 ? " is" : " are") + " left out";
}

void CourseMaker::Make(const std::vector<bool>& left_out) {
  const std::size_t kinds = subject_.Components.size();
  std::vector<std::vector<int>> usable(kinds), timeless(kinds), left(kinds);
  std::vector<int> all_timeless, all_left;
  for (const CatalogueSection& section : subject_.Sections) {
    link_keys_.push_back(MatchKey(section.Link));
  }
  for (std::size_t i = 0; i < subject_.Sections.size(); ++i) {
    const auto k = static_cast<std::size_t>(subject_.Sections[i].Component);
    const int index = static_cast<int>(i);
    // A cancelled section is left out as one the user leaves out (its rows were warned of).
    if ((i < left_out.size() && left_out[i]) || subject_.Sections[i].Cancelled) {
      left[k].push_back(index);
      all_left.push_back(index);
    } else if (subject_.Sections[i].Meetings.empty()) {
      // Its rows had no days or times; the subject's warnings name each.
      timeless[k].push_back(index);
      all_timeless.push_back(index);
    } else {
      usable[k].push_back(index);
      ++out_.SectionsUsed;
    }
  }
  for (std::size_t k = 0; k < kinds; ++k) {
    if (usable[k].empty()) continue;
    parts_.push_back(usable[k]);
    part_components_.push_back(static_cast<int>(k));
  }
  if (parts_.empty()) {
    out_.Error = NothingLeft(all_timeless, all_left);
    return;
  }
  if (parts_.size() > static_cast<std::size_t>(SLOT_COUNT)) {
    // Each gives a course a class at least: more than a course holds.
    out_.Error = "its sections are of " + std::to_string(parts_.size()) +
                 " components with days and times; a course of one section of each would have "
                 "more classes than the " +
                 std::to_string(SLOT_COUNT) + " a course holds";
    return;
  }
  for (std::size_t k = 0; k < kinds; ++k) {
    if (!usable[k].empty()) continue;
    const std::string kind = ComponentName(subject_, static_cast<int>(k));
    if (timeless[k].empty()) {
      // Courses without it would be courses the subject does not offer.
      std::vector<std::string> codes;
      for (const int i : left[k]) codes.push_back(LeftOutLabel(i));
      out_.Error = "every " + kind + " section is left out (" + Listed(codes) +
                   "): a course takes one section of each component";
      return;
    }
    // A component that meets at no time (all its sections online) needs no place in the week.
    out_.Notes.push_back(SubjectLabel(subject_) + ": no " + kind +
                         " section has days and times, so the courses are made of the other "
                         "components");
  }
  NoteUnlinked();
  Choose(0);
  if (clashes_ > MAX_WARNINGS_KEPT) {
    out_.Notes.push_back(SubjectLabel(subject_) + ": " +
                         std::to_string(clashes_ - MAX_WARNINGS_KEPT) +
                         std::string(pairs_forgotten_ ? " or more" : "") +
                         " more pairs of sections are not combined as their classes meet");
  }
  if (!out_.Error.empty()) return;
  if (checks_ > CHECKS_MADE) {
    std::string sections;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
      sections += (p == 0 ? "" : ", ") + std::to_string(parts_[p].size()) + " " +
                  ComponentName(subject_, part_components_[p]);
    }
    out_.Error = "its sections are too many to try in every combination (" + sections +
                 " sections with days and times): leave some out";
    out_.Courses.clear();
    return;
  }
  if (out_.Count == 0) {
    out_.Error =
        "no course can be made: every combination holds two sections that do not go "
        "together: " +
        Listed(failures_, failed_pairs_.size(), "; ") + (pairs_forgotten_ ? "; and more" : "");
    return;
  }
  if (out_.Count > MAX_COURSES) {
    std::string sections;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
      if (!sections.empty()) sections += ", ";
      const std::string& kind = subject_.Components[static_cast<std::size_t>(part_components_[p])];
      sections += std::to_string(parts_[p].size()) + (kind.empty() ? "" : " " + ShownValue(kind));
    }
    const bool several = parts_.size() > 1;
    out_.Error = "gives " + std::string(out_.Count >= COUNT_LIMIT ? "more than " : "") +
                 std::to_string(out_.Count) + " courses (from " + sections + " sections" +
                 (several ? ", as their links allow" : "") + "); a subject holds at most " +
                 std::to_string(MAX_COURSES);
    out_.Courses.clear();
  }
}

void CourseMaker::NoteUnlinked() {
  // Each part's links, and whether one of its sections has none (and so goes with any).
  std::vector<std::set<std::string>> links(parts_.size());
  std::vector<bool> open(parts_.size(), false);
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    for (const int index : parts_[p]) {
      const std::string& link = SectionAt(index).Link;
      if (link.empty()) {
        open[p] = true;
      } else {
        links[p].insert(MatchKey(link));
      }
    }
  }
  std::size_t unlinked = 0;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    for (const int index : parts_[p]) {
      const std::string& link = SectionAt(index).Link;
      if (link.empty()) continue;
      for (std::size_t q = 0; q < parts_.size(); ++q) {
        if (q == p || open[q] || links[q].count(MatchKey(link)) != 0) continue;
        if (++unlinked <= MAX_WARNINGS_KEPT) {
          out_.Notes.push_back(SubjectLabel(subject_) + ": " + Label(index, LinkOf(index)) +
                               " goes with no " + ComponentName(subject_, part_components_[q]) +
                               " section: it gives no course");
        }
        break;
      }
    }
  }
  if (unlinked > MAX_WARNINGS_KEPT) {
    out_.Notes.push_back(SubjectLabel(subject_) + ": " +
                         std::to_string(unlinked - MAX_WARNINGS_KEPT) +
                         " more sections go with no section of another component");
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
      if (++checks_ > CHECKS_MADE) return false;
      const CatalogueSection& taken = SectionAt(other);
      const bool linked = LinksAgree(other, candidate);
      const auto clash = linked ? MeetingClash(taken.Meetings, section.Meetings) : std::nullopt;
      if (linked && !clash) continue;
      fits = false;
      // Each pair that does not go together is named once, the first few of them.
      if (failed_pairs_.size() == PAIRS_REMEMBERED) {
        pairs_forgotten_ = pairs_forgotten_ || failed_pairs_.count({other, candidate}) == 0;
        break;
      }
      if (!failed_pairs_.insert({other, candidate}).second) break;
      if (!linked) {
        if (failures_.size() < NAMED_IN_REFUSAL) {
          failures_.push_back(Label(other, LinkOf(other) + ", " + LineOf(other)) + " and " +
                              Label(candidate, LinkOf(candidate) + ", " + LineOf(candidate)) +
                              " are not linked");
        }
        break;
      }
      const std::string both = MeetingText(clash->first) + " and " + MeetingText(clash->second);
      if (failures_.size() < NAMED_IN_REFUSAL) {
        failures_.push_back(Label(other) + " and " + Label(candidate) + " meet, " + both);
      }
      if (++clashes_ <= MAX_WARNINGS_KEPT) {
        out_.Notes.push_back(SubjectLabel(subject_) + ": sections " + Label(other) + " and " +
                             Label(candidate) + " are not combined: their classes meet (" + both +
                             ")");
      }
      break;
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
  // No two of them meet: a section's own classes of a day that meet were made one as the
  // catalogue was read, and sections whose classes meet are not combined.
  std::sort(meetings.begin(), meetings.end(), [](const auto& a, const auto& b) {
    return std::tie(a.Day, a.Start, a.Finish) < std::tie(b.Day, b.Start, b.Finish);
  });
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
          out_.Error = "course " + ShownFullCode(course.FullCode) + " has " +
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
