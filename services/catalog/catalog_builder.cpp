// A catalogue's rows into its subjects, sections and meetings.
#include "private/catalog_builder.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "encoding/latin1.h"
#include "model/slot_clash.h"
#include "private/catalog_text.h"
#include "private/code_links.h"
#include "private/section_names.h"
#include "services/catalog_times.h"

namespace {

// The first error of a subject is the one it keeps.
void Fail(CatalogueSubject& subject, const std::string& error) {
  if (subject.Error.empty()) subject.Error = error;
}

// "Monday", "Monday and Wednesday", "Monday, Tuesday and Wednesday".
std::string DayNames(const std::vector<int>& days) {
  std::string names;
  for (std::size_t i = 0; i < days.size(); ++i) {
    names += (i == 0                 ? ""
              : i + 1 == days.size() ? " and "
                                     : ", ") +
             std::string(DAY_NAMES_IN_FULL[days[i]]);
  }
  return names;
}

// "13:00-14:50 and 14:50-16:00", "line 3", "lines 3 and 4", "lines 3, 4 and 7".
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

// Where a row's days and times are, and what they say.
struct MeetingFields {
  std::string Days, Start, End;  // End is empty when the start holds both ("9:00-9:50")
  int DaysColumn = NO_COLUMN, StartColumn = NO_COLUMN, EndColumn = NO_COLUMN;
  bool Apart = false;    // a start and an end column, or a start and a length
  bool Length = false;   // End is the class's length ("90", "1.5 h")
  std::string Together;  // the whole text of a column of days and times
};

// The meetings by day and time, the same meeting in several rows (a class taught by two, one
// row each) made one, of its first row.
void DropRepeats(std::vector<CatalogueMeeting>& meetings) {
  std::sort(meetings.begin(), meetings.end(), [](const auto& a, const auto& b) {
    return std::tie(a.Day, a.Start, a.Finish, a.Line) < std::tie(b.Day, b.Start, b.Finish, b.Line);
  });
  meetings.erase(std::unique(meetings.begin(), meetings.end(),
                             [](const auto& a, const auto& b) { return a.SameTime(b); }),
                 meetings.end());
}

// Whether a status says the section is not given: "Cancelled", "Canceled", "Cancelled
// Section", "CNCL" (blanks, case and punctuation ignored). Others ("Open", "Closed", "Wait
// List") are sections still given.
bool SaysCancelled(std::string_view status) {
  const std::string key = LooseKey(status);
  return key.starts_with("cancel") || key == "cncl" || key == "cnl";
}

// A meeting pattern's days and times: "MoWe 10:00AM - 11:15AM" the days up to the first digit
// and the times from it; "M/W/F | 10:00 AM - 10:50 AM | Hall 1", in parts apart by bars, the
// first part that is days and the first that is a time (else the first and the second part).
void SplitDaysAndTimes(MeetingFields& f) {
  if (f.Together.find('|') == std::string::npos) {
    const std::size_t digit = f.Together.find_first_of("0123456789");
    f.Days = f.Together.substr(0, digit);
    while (!f.Days.empty() && f.Days.back() == ' ') f.Days.pop_back();
    if (digit != std::string::npos) f.Start = f.Together.substr(digit);
    return;
  }
  std::vector<std::string> parts;
  std::string part;
  for (const char c : f.Together + '|') {
    if (c != '|') {
      part += c;
      continue;
    }
    while (!part.empty() && part.back() == ' ') part.pop_back();
    parts.push_back(part.substr(std::min(part.find_first_not_of(' '), part.size())));
    part.clear();
  }
  int ignored = 0;
  auto days = std::find_if(parts.begin(), parts.end(),
                           [](const std::string& p) { return ReadDayMask(p) || ReadDayList(p); });
  auto times = std::find_if(parts.begin(), parts.end(), [&](const std::string& p) {
    return ParseClassTimeRange(p, ignored).has_value();
  });
  f.Days = days != parts.end() ? *days : parts[0];
  f.Start = times != parts.end() ? *times : parts.size() > 1 ? parts[1] : "";
}

}  // namespace

std::vector<std::string> CatalogueBuilder::Patterns(const CsvRecord& record, int column) const {
  std::vector<std::string> patterns;
  std::string_view raw;
  if (static_cast<std::size_t>(column) < record.Fields.size()) {
    raw = record.Fields[static_cast<std::size_t>(column)];
  }
  for (std::size_t at = 0;;) {
    const std::size_t end = raw.find_first_of(";\r\n", at);
    std::string unshown;
    patterns.push_back(ValueText(raw.substr(at, end - at), unshown));
    if (end == std::string_view::npos) return patterns;
    at = end + 1;
  }
}

std::string CatalogueBuilder::Value(const CsvRecord& record, int column,
                                    std::string& unshown) const {
  unshown.clear();
  if (column == NO_COLUMN || static_cast<std::size_t>(column) >= record.Fields.size()) return {};
  return ValueText(record.Fields[static_cast<std::size_t>(column)], unshown);
}

std::string CatalogueBuilder::Place(const CsvRecord& record, int column) const {
  return FieldPlace(record.Line, column + 1, columns_.Headers[static_cast<std::size_t>(column)]);
}

std::string CatalogueBuilder::SubjectCode(const CsvRecord& record,
                                          std::vector<std::string>& warnings) const {
  // Several subject columns make one code; a value that begins with the code so far ("MATH"
  // then "MATH 101") stands for both, and one the code already ends with ("MATH 101" then
  // "101") adds nothing.
  std::string code;
  for (const int column : columns_.Subject) {
    std::string unshown;
    const std::string part = Value(record, column, unshown);
    if (!unshown.empty()) {
      warnings.push_back(Place(record, column) + ": " + unshown +
                         " cannot be shown by the program and is left out of the subject code");
    }
    if (part.empty()) continue;
    const std::string so_far = MatchKey(code), key = MatchKey(part);
    if (so_far == key || so_far.ends_with(" " + key)) continue;
    if (!code.empty() && key.starts_with(so_far)) {
      code = part;
    } else {
      code = code.empty() ? part : code + " " + part;
    }
  }
  return code;
}

int CatalogueBuilder::SubjectOf(const std::string& code) {
  const std::string key = MatchKey(code);
  if (catalogue_.Subjects.size() == MAX_CATALOGUE_SUBJECTS && subjects_.count(key) == 0) return -1;
  const auto [it, added] = subjects_.try_emplace(key, static_cast<int>(catalogue_.Subjects.size()));
  if (added) {
    catalogue_.Subjects.emplace_back();
    catalogue_.Subjects.back().Code = code;
  }
  return it->second;
}

int CatalogueBuilder::SectionOf(int subject_index, const std::string& component,
                                const std::string& code, int line) {
  CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  const std::string component_key = std::to_string(subject_index) + '\x01' + MatchKey(component);
  const auto [kind, new_kind] =
      components_.try_emplace(component_key, static_cast<int>(subject.Components.size()));
  if (new_kind) subject.Components.push_back(component);
  const auto [it, added] = sections_.try_emplace(component_key + '\x01' + MatchKey(code),
                                                 static_cast<int>(subject.Sections.size()));
  if (added) subject.Sections.push_back({code, kind->second, "", line, {}, false});
  return it->second;
}

void CatalogueBuilder::Warn(int subject, std::string warning) {
  CatalogueSubject& s = catalogue_.Subjects[static_cast<std::size_t>(subject)];
  if (s.Warnings.size() < MAX_WARNINGS_KEPT && warnings_kept_ < MAX_CATALOGUE_WARNINGS_KEPT) {
    s.Warnings.push_back(std::move(warning));
    ++warnings_kept_;
  } else {
    ++s.WarningsNotKept;
  }
}

void CatalogueBuilder::WarnCatalogue(std::string warning) {
  if (catalogue_.Warnings.size() < MAX_WARNINGS_KEPT &&
      warnings_kept_ < MAX_CATALOGUE_WARNINGS_KEPT) {
    catalogue_.Warnings.push_back(std::move(warning));
    ++warnings_kept_;
  } else {
    ++hidden_catalogue_warnings_;
  }
}

void CatalogueBuilder::NoteRange(const CsvRecord& record, int column, const std::string& days_text,
                                 DaySet days) {
  if (ranges_++ > 0) return;
  std::vector<int> read;
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    if (days.Has(d)) read.push_back(d);
  }
  range_note_ = Place(record, column) + ": " + QuotedValue(days_text) + " is read as " +
                DayNames(read) +
                " (a dash between two days is the days from one to the other; MW is Monday and "
                "Wednesday alone)";
}

void CatalogueBuilder::Meetings(const CsvRecord& record, int subject_index,
                                CatalogueSection& section, const std::string& pattern) {
  CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  std::string unshown;
  MeetingFields f;
  if (columns_.DaysTimes != NO_COLUMN) {
    f.Together = pattern;
    SplitDaysAndTimes(f);
    f.DaysColumn = f.StartColumn = columns_.DaysTimes;
  } else {
    f.Days = Value(record, columns_.Days, unshown);
    f.DaysColumn = columns_.Days;
    f.Apart = columns_.Start != NO_COLUMN && columns_.End != NO_COLUMN;
    f.StartColumn = f.Apart ? columns_.Start : columns_.Time;
    // A start and a length ("9:00" and "90"), the start in a column of its own or of times.
    if (!f.Apart && columns_.Length != NO_COLUMN && columns_.End == NO_COLUMN) {
      f.StartColumn = columns_.Start != NO_COLUMN ? columns_.Start : columns_.Time;
      f.Start = Value(record, f.StartColumn, unshown);
      f.Apart = f.Length = f.Start.find('-') == std::string::npos;
    }
    f.Start = Value(record, f.StartColumn, unshown);
    if (f.Apart) {
      f.EndColumn = f.Length ? columns_.Length : columns_.End;
      f.End = Value(record, f.EndColumn, unshown);
    }
  }
  const bool no_days = MeansNoTime(f.Days), no_start = MeansNoTime(f.Start),
             no_end = f.Apart && MeansNoTime(f.End);
  // A start without an end (or an end without a start) is a time half written, not none.
  if (f.Apart && !no_days && (f.Start.empty() != f.End.empty()) &&
      !(f.Start.empty() ? no_end : no_start)) {
    const bool end_missing = f.End.empty();
    const std::string ends = f.Length ? "lasts " : "ends at ";
    Fail(subject,
         Place(record, end_missing ? f.EndColumn : f.StartColumn) + ": no " +
             (!end_missing ? "start"
              : f.Length   ? "length"
                           : "end") +
             " for the class that " +
             (end_missing ? "starts at " + QuotedValue(f.Start) : ends + QuotedValue(f.End)));
    return;
  }
  if (no_days || no_start || no_end || (!f.Together.empty() && MeansNoTime(f.Together))) {
    const std::string& shown = !f.Together.empty() ? f.Together : no_days ? f.Days : f.Start;
    // "10:00-10:50" in a column of days and times: a time, but no days.
    const bool time_only = !f.Together.empty() && f.Days.empty() && !MeansNoTime(f.Start);
    Warn(subject_index, LinePlace(record.Line) + ": " + SubjectLabel(subject) + " section " +
                            SectionLabel(subject, section) +
                            (time_only ? " has no days" : " has no days or times") +
                            (shown.empty() ? "" : " (" + QuotedValue(shown) + ")") +
                            "; the row is left out");
    return;
  }
  // A week of one place a day ("-T-R---") first: as a list its dashes would be ranges.
  const std::optional<DaySet> mask = ReadDayMask(f.Days);
  const std::optional<DayListReading> days =
      mask ? std::optional(DayListReading{*mask, false}) : ReadDayList(f.Days);
  if (!days) {
    Fail(subject, Place(record, f.DaysColumn) + ": " + QuotedValue(f.Days) +
                      " is not a list of days (Monday, Mon, Mo or M; R for Thursday, U for "
                      "Sunday; several as MWF, TuTh, Mon/Wed; a range as M-F)");
    return;
  }
  if (days->Range) NoteRange(record, f.DaysColumn, f.Days, days->Days);
  int which = 0;
  const std::optional<ClassTimes> times =
      f.Length  ? ParseClassStartAndLength(f.Start, f.End, columns_.LengthIn, which)
      : f.Apart ? ParseClassTimes(f.Start, f.End, which)
                : ParseClassTimeRange(f.Start, which);
  if (!times) {
    constexpr const char* FORMS = " (9:00, 09:00, 0900, 9:00 AM, 2:30pm)";
    if (f.Length && which != 0) {
      Fail(subject, Place(record, f.EndColumn) + ": " + QuotedValue(f.End) +
                        (which == 2 ? " from " + QuotedValue(f.Start) + " goes past midnight"
                                    : " is not a class's length (90, 90 min, 1.5 h, 1:30)"));
    } else if (!f.Apart) {
      Fail(subject, Place(record, f.StartColumn) + ": " + QuotedValue(f.Start) +
                        (which == 2 ? " ends before it starts"
                                    : std::string(" is not a time from START to END, such as "
                                                  "9:00-10:15") +
                                          (which == 1   ? " (the end is not a time)"
                                           : which == 0 ? " (the start is not a time)"
                                                        : "")));
    } else if (which == 2) {
      Fail(subject, Place(record, f.EndColumn) + ": the class ends at " + QuotedValue(f.End) +
                        ", which is not after its start " + QuotedValue(f.Start));
    } else {
      const int column = which == 0 ? f.StartColumn : f.EndColumn;
      Fail(subject, Place(record, column) + ": " + QuotedValue(which == 0 ? f.Start : f.End) +
                        " is not a time" + FORMS);
    }
    return;
  }
  // A class in the small hours is most often an afternoon one written without PM; one that
  // says AM is what it says.
  constexpr TimeOfDay EARLIEST_LIKELY = 600;
  if (times->Start < EARLIEST_LIKELY && !times->SaysHalf) {
    Warn(subject_index, LinePlace(record.Line) + ": " + SubjectLabel(subject) + " section " +
                            SectionLabel(subject, section) + " starts at " +
                            TimeText(times->Start) +
                            " at night (a time without AM or PM is read as 24-hour)");
  }
  std::vector<CatalogueMeeting>& meetings = section.Meetings;
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    if (!days->Days.Has(d)) continue;
    // Before the list would grow, the meetings written twice are made one: a section of many
    // rows of the same classes costs no more than its classes.
    if (meetings.size() == meetings.capacity()) DropRepeats(meetings);
    meetings.push_back({d, times->Start, times->Finish, record.Line});
  }
}

bool CatalogueBuilder::HasMeeting(const CsvRecord& record) const {
  std::string unshown;
  for (const int column :
       {columns_.Days, columns_.Start, columns_.End, columns_.Time, columns_.DaysTimes}) {
    if (!MeansNoTime(Value(record, column, unshown))) return true;
  }
  return false;
}

void CatalogueBuilder::Fill(const CsvRecord& record, int subject_index, int section_index) {
  CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  CatalogueSection& section = subject.Sections[static_cast<std::size_t>(section_index)];
  std::string unshown;
  const std::string status = Value(record, columns_.Status, unshown);
  // A row of a cancelled section goes on with it in that too.
  if (section.Cancelled || SaysCancelled(status)) {
    Warn(subject_index, LinePlace(record.Line) + ": " + SubjectLabel(subject) + " section " +
                            SectionLabel(subject, section) + " is cancelled" +
                            (status.empty() ? "" : " (" + QuotedValue(status) + ")") +
                            "; the row is left out");
    return;
  }
  const std::string link = Value(record, columns_.Link, unshown);
  if (!link.empty()) {
    if (section.Link.empty()) {
      section.Link = link;
    } else if (MatchKey(section.Link) != MatchKey(link)) {
      Fail(subject, Place(record, columns_.Link) + ": section " + SectionLabel(subject, section) +
                        " has the link " + QuotedValue(link) + " here and " +
                        QuotedValue(section.Link) + " on an earlier row; a section has one link");
      return;
    }
  }
  if (columns_.DaysTimes == NO_COLUMN) {
    Meetings(record, subject_index, section, {});
    return;
  }
  // Several meeting patterns in one field, one a line or apart by semicolons ("MW 10:00-11:15;
  // F 13:00-14:50"); blank ones between them are none.
  const std::vector<std::string> patterns = Patterns(record, columns_.DaysTimes);
  for (const std::string& pattern : patterns) {
    if (pattern.empty() && patterns.size() > 1) continue;
    Meetings(record, subject_index, section, pattern);
  }
}

bool CatalogueBuilder::Row(const CsvRecord& record, std::string& error) {
  std::vector<std::string> warnings;
  const std::string code = SubjectCode(record, warnings);
  std::string unshown;
  const std::string section_code = Value(record, columns_.Section, unshown);
  const std::string section_unshown = unshown;
  const std::string component = Value(record, columns_.Component, unshown);
  NoteTerm(record);
  // More values than the header has columns: most often a value holding the separator,
  // unquoted, which moved the others.
  std::string too_many;
  if (record.LastFilled > columns_.Width) {
    const bool first = record.FilledPastLimit > columns_.Width;
    too_many =
        FieldPlace(record.Line,
                   static_cast<int>(first ? record.FilledPastLimit : record.LastFilled), "") +
        " (character " +
        std::to_string(first ? record.FilledPastLimitCharacter : record.LastFilledCharacter) +
        "): a value past the header row's last column: the row has " +
        std::to_string(record.FieldCount) + " fields, the header row " +
        std::to_string(columns_.Width) +
        " (a value that holds the separator must be in "
        "quotes)";
  }
  if (code.empty()) {
    for (std::string& w : warnings) WarnCatalogue(std::move(w));
    std::string days = Value(
        record, columns_.DaysTimes != NO_COLUMN ? columns_.DaysTimes : columns_.Days, unshown);
    if (MeansNoTime(days)) {
      WarnCatalogue(LinePlace(record.Line) + " names no subject and no days; it is left out");
      return true;
    }
    // A row that names no section either goes on with the section of the row above.
    if (section_code.empty() && section_unshown.empty() && component.empty() &&
        last_subject_ >= 0) {
      CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(last_subject_)];
      if (!too_many.empty()) {
        Fail(subject, too_many);
      } else if (last_section_ >= 0) {
        Fill(record, last_subject_, last_section_);
      }
      return true;
    }
    error = Place(record, columns_.Subject.front()) +
            (section_code.empty() && section_unshown.empty() && component.empty()
                 ? ": a row with days but no subject code, and no row of a section above it to "
                   "go on with"
                 : ": a row with days but no subject code (every row names its subject; one "
                   "that goes on with the section above names no section either)");
    return false;
  }
  // A row that names a subject but no section and no meeting is no section's: most often a
  // summary at the end ("Total: 57 sections") or a subject's heading above its sections.
  if (section_code.empty() && section_unshown.empty() && component.empty() && too_many.empty() &&
      !HasMeeting(record)) {
    for (std::string& w : warnings) WarnCatalogue(std::move(w));
    WarnCatalogue(LinePlace(record.Line) + " names no section and no days or times (" +
                  QuotedValue(code) + "); it is left out");
    return true;
  }
  const int subject_index = SubjectOf(code);
  if (subject_index < 0) {
    error = LinePlace(record.Line) + ": a subject more than the " +
            std::to_string(MAX_CATALOGUE_SUBJECTS) +
            " a catalogue may hold (a term of a whole university has some thousands)";
    return false;
  }
  CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  for (std::string& w : warnings) Warn(subject_index, std::move(w));
  // A row of the subject above that names no section (nor component) goes on with the section
  // above, as listings that repeat the course on each of a section's meetings write it.
  if (subject_index == last_subject_ && last_section_ >= 0 && section_code.empty() &&
      section_unshown.empty() && component.empty() && too_many.empty()) {
    const CatalogueSection& above = subject.Sections[static_cast<std::size_t>(last_section_)];
    Warn(subject_index, LinePlace(record.Line) + " names no section: it goes on with " +
                            SubjectLabel(subject) + " section " + SectionLabel(subject, above) +
                            " of the row above");
    Fill(record, last_subject_, last_section_);
    return true;
  }
  // Until this row's section is known, a row going on with it goes on with nothing.
  last_subject_ = subject_index;
  last_section_ = -1;
  if (!too_many.empty()) {
    Fail(subject, too_many);
    return true;
  }
  if (columns_.Title != NO_COLUMN && subject.Title.empty()) {
    subject.Title = Value(record, columns_.Title, unshown);
    if (!unshown.empty()) {
      Warn(subject_index, Place(record, columns_.Title) + ": " + unshown +
                              " cannot be shown by the program and is left out of the title");
    }
  }
  if (!section_unshown.empty()) {
    Fail(subject, Place(record, columns_.Section) + ": the section code holds " + section_unshown +
                      ", which the program cannot show (only Latin-1 characters can be used)");
    return true;
  }
  if (section_code.empty()) {
    Fail(subject, Place(record, columns_.Section) + ": no section code");
    return true;
  }
  const std::size_t sections = subject.Sections.size();
  last_section_ = SectionOf(subject_index, component, section_code, record.Line);
  CheckSectionId(record, subject_index, last_section_);
  // A section is cancelled when every row of it says so; its rows that do not are read.
  const bool cancelled = SaysCancelled(Value(record, columns_.Status, unshown));
  CatalogueSection& section = subject.Sections[static_cast<std::size_t>(last_section_)];
  section.Cancelled = cancelled && (subject.Sections.size() > sections || section.Cancelled);
  Fill(record, subject_index, last_section_);
  return true;
}

void CatalogueBuilder::MergeMeetings(int subject_index, CatalogueSection& section) {
  std::vector<CatalogueMeeting>& meetings = section.Meetings;
  DropRepeats(meetings);
  // Classes of one day that meet (one starting as the other ends, or overlapping) are one
  // class; the note names the pieces, with the days whose pieces are the same.
  struct Merged {
    std::vector<int> Days;
    std::string Pieces;  // "13:00-14:50 and 14:50-16:00"
    std::vector<int> Lines;
    TimeOfDay Start = 0, Finish = 0;
    bool Touch = false, Overlap = false;  // how its pieces meet
  };
  std::vector<Merged> merged;
  std::vector<CatalogueMeeting> kept;
  for (std::size_t i = 0; i < meetings.size();) {
    CatalogueMeeting one = meetings[i];
    std::vector<std::string> pieces;
    std::vector<int> lines;
    bool touch = false, overlap = false;
    std::size_t j = i;
    for (; j < meetings.size() && meetings[j].Day == one.Day &&
           TimesMeet(one.Start, one.Finish, meetings[j].Start, meetings[j].Finish);
         ++j) {
      if (j > i) (meetings[j].Start == one.Finish ? touch : overlap) = true;
      pieces.push_back(TimeText(meetings[j].Start) + "-" + TimeText(meetings[j].Finish));
      lines.push_back(meetings[j].Line);
      one.Finish = std::max(one.Finish, meetings[j].Finish);
      one.Line = std::min(one.Line, meetings[j].Line);
    }
    if (j - i > 1) {
      std::sort(lines.begin(), lines.end());
      lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
      const std::string text = Joined(pieces);
      auto same = std::find_if(merged.begin(), merged.end(), [&](const Merged& m) {
        return m.Pieces == text && m.Lines == lines;
      });
      if (same == merged.end()) {
        merged.push_back({{one.Day}, text, lines, one.Start, one.Finish, touch, overlap});
      } else {
        same->Days.push_back(one.Day);
      }
    }
    kept.push_back(one);
    i = j;
  }
  meetings = std::move(kept);
  const CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  for (const Merged& m : merged) {
    std::vector<std::string> lines;
    for (const int line : m.Lines) lines.push_back(std::to_string(line));
    const char* how = m.Touch && m.Overlap ? "touch or overlap" : m.Touch ? "touch" : "overlap";
    Warn(subject_index, std::string(lines.size() == 1 ? "line " : "lines ") + Joined(lines) + ": " +
                            SubjectLabel(subject) + " section " + SectionLabel(subject, section) +
                            " has classes on " + DayNames(m.Days) + " " + m.Pieces + ", which " +
                            how + ": they are one class, " + TimeText(m.Start) + "-" +
                            TimeText(m.Finish));
  }
}

void CatalogueBuilder::CheckSectionId(const CsvRecord& record, int subject_index,
                                      int section_index) {
  if (columns_.SectionId == NO_COLUMN) return;
  std::string unshown;
  const std::string id = Value(record, columns_.SectionId, unshown);
  if (id.empty()) return;
  const std::uint64_t key =
      static_cast<std::uint64_t>(subject_index) << 32 | static_cast<std::uint32_t>(section_index);
  const auto [first, added] = section_ids_.try_emplace(key, id, record.Line);
  if (added || MatchKey(first->second.first) == MatchKey(id) || !two_ids_warned_.insert(key).second)
    return;
  const CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  const CatalogueSection& section = subject.Sections[static_cast<std::size_t>(section_index)];
  Warn(subject_index,
       "lines " + std::to_string(first->second.second) + " and " + std::to_string(record.Line) +
           ": " + SubjectLabel(subject) + " section " + SectionLabel(subject, section) +
           " has two values of " + columns_.Headers[static_cast<std::size_t>(columns_.SectionId)] +
           " (" + QuotedValue(first->second.first) + " and " + QuotedValue(id) +
           "); its rows are read as one section's, though they may be two sections of one code");
}

void CatalogueBuilder::NoteTerm(const CsvRecord& record) {
  constexpr std::size_t NAMED = 4;
  if (columns_.Term == NO_COLUMN || terms_.size() > MAX_WARNINGS_KEPT) return;
  std::string unshown;
  const std::string term = Value(record, columns_.Term, unshown);
  if (term.empty()) return;
  if (terms_.insert(MatchKey(term)).second && term_names_.size() < NAMED) {
    term_names_.push_back(QuotedValue(term));
  }
}

void CatalogueBuilder::Finish() {
  for (std::size_t s = 0; s < catalogue_.Subjects.size(); ++s) {
    for (CatalogueSection& section : catalogue_.Subjects[s].Sections) {
      MergeMeetings(static_cast<int>(s), section);
    }
    std::string kinds = KindsByCodes(catalogue_.Subjects[s]);
    if (!kinds.empty()) Warn(static_cast<int>(s), std::move(kinds));
    std::string linked = LinkByReferences(catalogue_.Subjects[s]);
    if (linked.empty()) linked = LinkByCodes(catalogue_.Subjects[s]);
    if (!linked.empty()) Warn(static_cast<int>(s), std::move(linked));
  }
  if (terms_.size() > 1) {
    // A week's timetable is of one term: sections of several would be combined and checked
    // against each other as if they met in the same weeks.
    const bool all_named = terms_.size() == term_names_.size();
    std::string names;
    for (std::size_t i = 0; i < term_names_.size(); ++i) {
      const bool last = i + 1 == term_names_.size() && all_named;
      names += (i == 0 ? "" : last ? " and " : ", ") + term_names_[i];
    }
    if (!all_named) names += " and more";
    WarnCatalogue("the catalogue lists sections of " +
                  (terms_.size() > MAX_WARNINGS_KEPT
                       ? "more than " + std::to_string(MAX_WARNINGS_KEPT)
                       : std::to_string(terms_.size())) +
                  " terms or sessions (" +
                  columns_.Headers[static_cast<std::size_t>(columns_.Term)] + " " + names +
                  "); they are combined and checked as if they met in the same weeks: import a "
                  "catalogue of one term, or leave out the other terms' sections");
  }
  if (ranges_ > 0) {
    const int more = ranges_ - 1;
    WarnCatalogue(range_note_ +
                  (more == 0   ? ""
                   : more == 1 ? "; 1 more row has such a range"
                               : "; " + std::to_string(more) + " more rows have such a range"));
  }
  if (hidden_catalogue_warnings_ > 0) {
    catalogue_.Warnings.push_back(std::to_string(hidden_catalogue_warnings_) + " more " +
                                  (hidden_catalogue_warnings_ == 1 ? "warning" : "warnings") +
                                  " about the catalogue's rows, not shown");
  }
}
