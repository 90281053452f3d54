// The chosen subjects of a catalogue as the program's schedule, and how the user names them
// and narrows them.
#include <memory>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "private/catalog_text.h"
#include "private/section_names.h"
#include "services/catalog.h"
#include "services/schedule_file.h"

// The name a subject gets in the schedule: its title, or its code when the title is empty. The
// blanks are trimmed after the cut, since a cut can fall right behind a blank and leave it at the
// end.
std::string SubjectName(const CatalogueSubject& subject) {
  std::string name = subject.Title.empty() ? subject.Code : subject.Title;
  if (static_cast<int>(name.size()) > NAME_LENGTH) name.resize(NAME_LENGTH);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Looks twice: first for a code equal under MatchKey, where the first match wins, then for one
// equal under LooseKey, where the match must be the only one. So "cs-101" misses "CS 101" in the
// first pass but finds it in the second, as both shrink to "cs101". Returns an index into
// catalogue.Subjects, or -1.
int FindSubject(const Catalogue& catalogue, std::string_view code) {
  const std::string key = MatchKey(code);
  for (std::size_t i = 0; i < catalogue.Subjects.size(); ++i) {
    if (MatchKey(catalogue.Subjects[i].Code) == key) return static_cast<int>(i);
  }
  // A code of nothing but punctuation has an empty loose key, which would match every other such
  // code; the loop condition keeps it from matching at all.
  const std::string loose = LooseKey(code);
  int found = -1;
  for (std::size_t i = 0; i < catalogue.Subjects.size() && !loose.empty(); ++i) {
    if (LooseKey(catalogue.Subjects[i].Code) != loose) continue;
    if (found >= 0) return -1;  // two subjects answer to it: neither is meant surely
    found = static_cast<int>(i);
  }
  return found;
}

namespace {

// The section codes of a subject for a message, the first few.
std::string SectionList(const CatalogueSubject& subject) {
  constexpr std::size_t SHOWN = 12;
  std::string list;
  for (std::size_t i = 0; i < subject.Sections.size() && i < SHOWN; ++i) {
    list += (i == 0 ? "" : ", ") + SectionLabel(subject, subject.Sections[i]);
  }
  // With 13 sections the list shows twelve labels and then the dots; with exactly 12 there are no
  // dots.
  if (subject.Sections.size() > SHOWN) list += ", ...";
  return list;
}

}  // namespace

// Adds the sections named in one text to the marks of one subject. On failure left_out stays as it
// was and error says why; on success it has an entry for each subject of the catalogue.
bool ReadLeaveOut(const Catalogue& catalogue, std::string_view text, LeftOutSections& left_out,
                  std::string& error) {
  const std::string shown(text);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    error = Quoted(shown) + " is not SUBJECT:SECTION[,SECTION...]";
    return false;
  }
  // The text comes as UTF-8 while the catalogue's codes are compared as Latin-1. A code that can't
  // be converted counts as an unknown subject.
  const std::optional<std::string> code = Utf8ToLatin1(text.substr(0, colon));
  const int subject = code ? FindSubject(catalogue, *code) : -1;
  if (subject < 0) {
    error = "the catalogue has no subject " + Quoted(text.substr(0, colon));
    return false;
  }
  const CatalogueSubject& s = catalogue.Subjects[static_cast<std::size_t>(subject)];
  // The marks change only when the whole text is read.
  std::vector<bool> marks(s.Sections.size(), false);
  // Marks set by earlier calls are carried over, so several texts for the same subject add up.
  // left_out may still be empty or short here, hence the check of its size.
  if (static_cast<std::size_t>(subject) < left_out.size()) {
    const std::vector<bool>& before = left_out[static_cast<std::size_t>(subject)];
    for (std::size_t i = 0; i < before.size() && i < marks.size(); ++i) marks[i] = before[i];
  }
  std::vector<std::string_view> items;
  // Splits at the commas and keeps empty items: "1,2," gives "1", "2" and "", and the empty one is
  // refused below.
  for (std::string_view rest = text.substr(colon + 1);;) {
    const std::size_t comma = rest.find(',');
    items.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  for (const std::string_view item : items) {
    const std::optional<std::string> latin1 = Utf8ToLatin1(item);
    std::string section = latin1 ? MatchKey(*latin1) : std::string();
    std::string component;
    // An item may name its component too: "LAB = 2" becomes component "lab" and section "2". Both
    // halves go through MatchKey again to lose the blanks around the equals sign.
    const std::size_t equals = section.find('=');
    if (equals != std::string::npos) {
      component = MatchKey(section.substr(0, equals));
      section = MatchKey(section.substr(equals + 1));
    }
    // Reached by an empty item, by one with nothing after its equals sign, and by one that does
    // not convert to Latin-1.
    if (section.empty()) {
      error = Quoted(shown) + " names no section to leave out";
      return false;
    }
    bool found = false;
    // The search goes on after a match: without a component, a section code that occurs in several
    // components is marked in each of them.
    for (std::size_t i = 0; i < s.Sections.size(); ++i) {
      const CatalogueSection& candidate = s.Sections[i];
      if (MatchKey(candidate.Code) != section) continue;
      const std::string& kind = s.Components[static_cast<std::size_t>(candidate.Component)];
      if (equals != std::string::npos && MatchKey(kind) != component) continue;
      marks[i] = true;
      found = true;
    }
    if (!found) {
      error = SubjectLabel(s) + " has no section " + Quoted(item) +
              " (its sections: " + SectionList(s) + ")";
      return false;
    }
  }
  left_out.resize(catalogue.Subjects.size());
  left_out[static_cast<std::size_t>(subject)] = std::move(marks);
  return true;
}

// Builds the chosen subjects into a draft and hands it over through the data file's text form. The
// entries of chosen must be valid indices into catalogue.Subjects; they are not checked here. A
// wrong count or a subject chosen twice returns before report is written, while later failures
// still deliver the notes gathered so far.
bool ImportSubjects(const Catalogue& catalogue, const std::vector<int>& chosen,
                    const LeftOutSections& left_out, Schedule& schedule,
                    std::vector<std::string>& report, std::string& error) {
  if (chosen.empty() || static_cast<int>(chosen.size()) > MAX_SUBJECTS) {
    error = std::to_string(chosen.size()) + " subjects chosen; a schedule holds 1 to " +
            std::to_string(MAX_SUBJECTS);
    return false;
  }
  std::vector<std::string> notes = catalogue.Warnings;
  auto draft = std::make_unique<Schedule>();
  draft->SubjectCount = static_cast<std::uint8_t>(chosen.size());
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const CatalogueSubject& subject = catalogue.Subjects[static_cast<std::size_t>(chosen[i])];
    // Compares indices, not names: two different subjects with the same name pass here and get
    // only a note further down.
    for (std::size_t j = 0; j < i; ++j) {
      if (chosen[j] == chosen[i]) {
        error = SubjectLabel(subject) + " is chosen twice";
        return false;
      }
    }
    const std::size_t index = static_cast<std::size_t>(chosen[i]);
    // left_out may be shorter than the catalogue; a subject beyond its end is handed over with an
    // empty list of marks.
    const SubjectCourses courses =
        MakeCourses(subject, index < left_out.size() ? left_out[index] : std::vector<bool>());
    // Said also of a subject then refused: its warnings and notes tell what led to it.
    notes.insert(notes.end(), subject.Warnings.begin(), subject.Warnings.end());
    if (subject.WarningsNotKept > 0) {
      notes.push_back(SubjectLabel(subject) + ": " + std::to_string(subject.WarningsNotKept) +
                      " more warnings about its rows, not shown");
    }
    notes.insert(notes.end(), courses.Notes.begin(), courses.Notes.end());
    if (!courses.Error.empty()) {
      error = SubjectLabel(subject) + ": " + courses.Error;
      report = std::move(notes);
      return false;
    }
    // Subjects and courses are stored from index 1, so chosen[0] becomes subject 1. The numbers in
    // the notes count the same way.
    Subject& record = draft->Subjects[i + 1];
    record.Name.Assign(SubjectName(subject));
    const std::string& full_name = subject.Title.empty() ? subject.Code : subject.Title;
    if (WithoutPadding(full_name).size() > static_cast<std::size_t>(NAME_LENGTH)) {
      notes.push_back(SubjectLabel(subject) + ": its name is cut to " +
                      std::to_string(NAME_LENGTH) +
                      " characters: " + QuotedValue(record.Name.Str()));
    }
    // Compares the names as stored, after the cut, so two long titles that differ only past
    // NAME_LENGTH are reported as well.
    for (std::size_t j = 0; j < i; ++j) {
      if (MatchKey(draft->Subjects[j + 1].Name.Str()) == MatchKey(record.Name.Str())) {
        notes.push_back(SubjectLabel(subject) + ": its name " + QuotedValue(record.Name.Str()) +
                        " is also the name of subject " + std::to_string(j + 1));
      }
    }
    record.CourseCount = static_cast<std::uint8_t>(courses.Courses.size());
    for (std::size_t k = 0; k < courses.Courses.size(); ++k) {
      const CatalogueCourse& course = courses.Courses[k];
      record.Courses[k + 1] = course.Record;
      // The code in the record can differ from the full code of the course; the note ties the two
      // together for the user.
      if (course.Record.Code.Str() != course.FullCode) {
        notes.push_back(SubjectLabel(subject) + " course " + std::to_string(k + 1) + ": " +
                        Latin1ToUtf8(course.Record.Code.Str()) + " is " +
                        ShownFullCode(course.FullCode));
      }
    }
  }
  // The schedule goes through the data file's own writer and reader, so that it holds exactly
  // what loading the file it saves to would give, and breaks none of the file's rules.
  std::string text;
  // When formatting fails the parser is not run, so schedule is not touched. Either step leaves
  // its reason in error, which is then put behind the common beginning.
  if (!FormatScheduleText(*draft, text, error) || !ParseScheduleText(text, schedule, error)) {
    error = "the imported schedule breaks a rule of the data file: " + error;
    report = std::move(notes);
    return false;
  }
  report = std::move(notes);
  return true;
}
