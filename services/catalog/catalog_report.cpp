/*
 * Lays out a catalogue as text tables: one of its subjects, and one of the courses of a single
 * subject. Both call MakeCourses with the subject's left-out marks, as the import does, so a table
 * shows the courses or the refusal that an import with the same marks would meet. Column widths
 * are measured over the shown text first and the rows are padded to them afterwards.
 */
#include "services/catalog_report.h"

#include <algorithm>

#include "encoding/latin1.h"
#include "private/catalog_text.h"
#include "private/section_names.h"

namespace {

// The characters of UTF-8 text.
std::size_t Characters(const std::string& utf8) {
  // Counts the bytes that do not continue a character (10xxxxxx), so "é", two bytes long, counts
  // as one and columns stay aligned.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// UTF-8 text filled with blanks to `width` characters.
std::string Cell(const std::string& utf8, std::size_t width) {
  const std::size_t length = Characters(utf8);
  // A text longer than the width is returned whole; without that test the unsigned subtraction
  // would wrap to a huge count.
  return length >= width ? utf8 : utf8 + std::string(width - length, ' ');
}

std::string RightAligned(const std::string& text, std::size_t width) {
  // Measures bytes, which is enough for the digits and the dash passed to it here.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

const std::vector<bool>& LeftOutOf(const LeftOutSections& left_out, std::size_t subject) {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<bool> NONE;
  return subject < left_out.size() ? left_out[subject] : NONE;
}

}  // namespace

std::string CatalogueTable(const Catalogue& catalogue, const LeftOutSections& left_out) {
  // Codes and titles cut as messages cut what they quote: a catalogue's text is outside text.
  std::size_t code_width = 7, title_width = 5;
  // The widths start at the lengths of the headings "subject" and "title", so short values never
  // make a column narrower than its heading.
  for (const CatalogueSubject& s : catalogue.Subjects) {
    code_width = std::max(code_width, Characters(ShownValue(s.Code)));
    title_width = std::max(title_width, Characters(ShownValue(s.Title)));
  }
  std::string table =
      Cell("subject", code_width) + "  " + Cell("title", title_width) + "  sections  courses\n";
  for (std::size_t i = 0; i < catalogue.Subjects.size(); ++i) {
    const CatalogueSubject& s = catalogue.Subjects[i];
    const SubjectCourses courses = MakeCourses(s, LeftOutOf(left_out, i));
    table += Cell(ShownValue(s.Code), code_width) + "  " + Cell(ShownValue(s.Title), title_width) +
             "  " + RightAligned(std::to_string(s.Sections.size()), 8) + "  ";
    if (courses.Error.empty()) {
      table += RightAligned(std::to_string(courses.Courses.size()), 7) + "\n";
    } else {
      table += RightAligned("-", 7) + "  cannot be imported: " + courses.Error + "\n";
    }
  }
  return table;
}

// The subject must be a valid index into catalogue.Subjects. A subject that cannot be imported
// gives a single line with the reason.
std::string CourseTable(const Catalogue& catalogue, int subject, const LeftOutSections& left_out) {
  const CatalogueSubject& s = catalogue.Subjects[static_cast<std::size_t>(subject)];
  const SubjectCourses courses =
      MakeCourses(s, LeftOutOf(left_out, static_cast<std::size_t>(subject)));
  std::string table = SubjectLabel(s) + (s.Title.empty() ? "" : " " + ShownValue(s.Title)) + ": ";
  if (!courses.Error.empty()) return table + "cannot be imported: " + courses.Error + "\n";
  table += std::to_string(courses.Courses.size()) +
           (courses.Courses.size() == 1 ? " course\n" : " courses\n");
  std::size_t full_width = 0;
  for (const CatalogueCourse& c : courses.Courses)
    full_width = std::max(full_width, Characters(ShownFullCode(c.FullCode)));
  for (std::size_t k = 0; k < courses.Courses.size(); ++k) {
    const CatalogueCourse& c = courses.Courses[k];
    std::string meetings;
    for (int j = 0; j < SLOT_COUNT; ++j) {
      const TimeSlot& slot = c.Record.Slots[j];
      // An unused slot is passed over before its day serves as an index into SLOT_NAMES.
      if (slot.Day == NO_DAY) continue;
      if (!meetings.empty()) meetings += ", ";
      meetings += std::string(SLOT_NAMES[slot.Day]) + " " + TimeText(slot.Start) + "-" +
                  TimeText(slot.Finish);
      // From WEEKDAY_COUNT on, the slot's own name is added in parentheses behind the day it meets
      // on.
      if (j >= WEEKDAY_COUNT) meetings += " (" + std::string(SLOT_NAMES[j]) + ")";
    }
    table += RightAligned(std::to_string(k + 1), 4) + "  " +
             Cell(Latin1ToUtf8(c.Record.Code.Str()), CODE_LENGTH) + "  " +
             Cell(ShownFullCode(c.FullCode), full_width) + "  " + meetings + "\n";
  }
  return table;
}
