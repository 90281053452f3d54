#include "private/catalog_columns.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "encoding/latin1.h"
#include "private/catalog_text.h"

namespace {

struct KindNames {
  ColumnKind Kind;
  const char* What;  // for messages
  // The names as the README lists them; matched folded (see Folded).
  std::vector<const char*> Names;
};

// Each kind's names, the preferred one first.
const KindNames KIND_NAMES[] = {
    {ColumnKind::Subject,
     "the subject",
     {"Subject",        "Course",       "Course Code", "Catalog",       "Module",
      "Subject Code",   "Subj",         "Crse",        "Course Number", "Course No",
      "Catalog Number", "Catalog Nbr",  "Course Nbr",  "Course Num",    "Catalog No",
      "Cat Nbr",        "Crs",          "Prefix",      "Course Prefix", "Dept",
      "Department",     "Subject Area", "Number",      "Module Code",   "Unit Code"}},
    {ColumnKind::Title,
     "the title",
     {"Title", "Name", "Course Title", "Subject Name", "Course Name", "Module Title", "Module Name",
      "Class Title", "Long Title"}},
    {ColumnKind::Section,
     "the section",
     {"Section", "Class", "Class Number", "Index", "Sec", "Section Number", "Section Code", "Sect",
      "Group", "Class Nbr", "Section No", "Sec No", "Class Section"}},
    {ColumnKind::Component,
     "the component",
     {"Component", "Type", "Kind", "Activity", "Schedule Type", "Sched Type", "Class Type",
      "Section Type", "Instruction Type", "Instr Type", "Activity Type"}},
    {ColumnKind::Link,
     "the link",
     {"Link", "Linked", "Link ID", "Combination", "Link Identifier", "Assoc", "Assoc Class",
      "Associated Class", "Linked Sections", "Linked Section"}},
    {ColumnKind::Days,
     "the days",
     {"Days", "Day", "Weekday", "Meeting Days", "Weekdays", "Meeting Day", "Days of Week"}},
    {ColumnKind::Start,
     "the start",
     {"Start", "Begin", "From", "Start Time", "Begin Time", "Mtg Start", "Meeting Start"}},
    {ColumnKind::End,
     "the end",
     {"End", "Finish", "To", "End Time", "Finish Time", "Mtg End", "Meeting End", "Stop Time"}},
    {ColumnKind::Time, "the time", {"Time", "Times", "Meeting Time", "Meeting Times", "Mtg Time"}},
    {ColumnKind::DaysTimes,
     "the days and times",
     {"Days & Times", "Meeting", "Schedule", "Day & Time", "Days and Times", "Meetings",
      "Meeting Pattern", "Meeting Info", "Meeting Patterns"}},
    {ColumnKind::Status, "the status", {"Status", "Class Status", "Section Status"}},
    {ColumnKind::Term, "the term", {"Term", "Session", "Semester", "Part of Term", "Term Code"}},
    {ColumnKind::Length,
     "the length",
     {"Duration", "Length", "Class Length", "Minutes", "Mins", "Duration Mins", "Duration Minutes",
      "Duration Hours", "Duration Hrs"}},
};

// A name without case, blanks and punctuation: letters and digits only.
std::string Folded(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

// The kind and the rank of its name (0 the preferred one), or rank -1.
std::pair<ColumnKind, int> KindOf(const std::string& header) {
  const std::string folded = Folded(header);
  for (const KindNames& kind : KIND_NAMES) {
    for (std::size_t rank = 0; rank < kind.Names.size(); ++rank) {
      if (folded == Folded(kind.Names[rank])) return {kind.Kind, static_cast<int>(rank)};
    }
  }
  return {ColumnKind::Count, -1};
}

// The first names of the start and the end (Start, Begin, From; End, Finish, To) may be the
// term's dates as well: a name that says time, later in the list, is read before them.
constexpr int BARE_TIME_NAMES = 3;

bool IsBareTimeName(ColumnKind kind, int rank) {
  return (kind == ColumnKind::Start || kind == ColumnKind::End) && rank < BARE_TIME_NAMES;
}

// Of two columns of one kind, the one of the lower preference is read.
int Preference(ColumnKind kind, int rank) {
  constexpr int AFTER_EVERY_NAME = 100;
  return IsBareTimeName(kind, rank) ? rank + AFTER_EVERY_NAME : rank;
}

// What a subject column holds: the subject's letters ("MATH"), which its code begins with, or
// the course's number or whole code ("101", "MATH 101"). Some names are read only when no
// other column of their part is there: a department may be written out in full beside the
// subject's letters, and a bare number may be a section's.
enum class SubjectPart { Letters, Number, LettersElse, NumberElse };

SubjectPart PartOf(const char* name) {
  static constexpr const char* LETTERS[] = {"Subject", "Subject Code", "Subj", "Prefix",
                                            "Course Prefix"};
  static constexpr const char* LETTERS_ELSE[] = {"Dept", "Department", "Subject Area"};
  const std::string_view n(name);
  for (const char* each : LETTERS)
    if (n == each) return SubjectPart::Letters;
  for (const char* each : LETTERS_ELSE)
    if (n == each) return SubjectPart::LettersElse;
  return n == "Number" ? SubjectPart::NumberElse : SubjectPart::Number;
}

// Timetables of modules name a section an activity ("COMP1001/Lab/02", beside a Type of
// "Lab"): where the header has no section column but an Activity column and another
// component column, the Activity column is the section's.
void ActivityAsSection(std::vector<std::pair<ColumnKind, int>>& kinds) {
  const std::vector<const char*>& names = KIND_NAMES[static_cast<int>(ColumnKind::Component)].Names;
  std::size_t activity = kinds.size();
  int components = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto [kind, rank] = kinds[i];
    if (kind == ColumnKind::Section) return;
    if (kind != ColumnKind::Component) continue;
    ++components;
    if (std::string_view(names[static_cast<std::size_t>(rank)]) == "Activity") activity = i;
  }
  if (activity < kinds.size() && components >= 2) kinds[activity] = {ColumnKind::Section, 0};
}

const KindNames& NamesOf(ColumnKind kind) {
  return KIND_NAMES[static_cast<int>(kind)];
}

// The first names of a kind for a message; the README lists them all.
std::string NameList(ColumnKind kind) {
  constexpr std::size_t SHOWN = 5;
  const std::vector<const char*>& names = NamesOf(kind).Names;
  std::string list;
  for (std::size_t i = 0; i < names.size() && i < SHOWN; ++i) {
    list += (i == 0 ? "" : ", ") + std::string(names[i]);
  }
  return names.size() > SHOWN ? list + ", ..." : list;
}

}  // namespace

CatalogueColumns MatchColumns(const CsvRecord& header) {
  CatalogueColumns columns;
  columns.Width = header.FieldCount;
  constexpr int KINDS = static_cast<int>(ColumnKind::Count);
  std::array<int, KINDS> best_rank;
  best_rank.fill(-1);
  std::vector<std::pair<int, int>> subject;  // rank, column
  std::vector<int> section_columns;
  int* single[KINDS] = {nullptr,        &columns.Title,     &columns.Section, &columns.Component,
                        &columns.Link,  &columns.Days,      &columns.Start,   &columns.End,
                        &columns.Time,  &columns.DaysTimes, &columns.Status,  &columns.Term,
                        &columns.Length};
  std::vector<std::pair<ColumnKind, int>> kinds;
  for (const std::string& field : header.Fields) kinds.push_back(KindOf(field));
  ActivityAsSection(kinds);
  for (std::size_t i = 0; i < header.Fields.size(); ++i) {
    std::string unshown;
    columns.Headers.push_back(ShownValue(ValueText(header.Fields[i], unshown)));
    const auto [kind, rank] = kinds[i];
    if (rank < 0) continue;
    const int column = static_cast<int>(i);
    if (kind == ColumnKind::Subject) {
      subject.emplace_back(rank, column);
      continue;
    }
    if (kind == ColumnKind::Section) section_columns.push_back(column);
    int& slot = *single[static_cast<int>(kind)];
    const int k = static_cast<int>(kind);
    if (slot == NO_COLUMN || Preference(kind, rank) < Preference(kind, best_rank[k])) {
      if (slot != NO_COLUMN)
        columns.Unused.push_back(columns.Headers[static_cast<std::size_t>(slot)]);
      slot = column;
      best_rank[k] = rank;
    } else {
      columns.Unused.push_back(columns.Headers.back());
    }
  }
  for (const int column : section_columns) {
    if (column == columns.Section) continue;
    columns.SectionId = column;
    break;
  }
  // The letters first, then the number, each part in the order of its names; a part's
  // fallback names only when none of its own is there.
  const std::vector<const char*>& subject_names = NamesOf(ColumnKind::Subject).Names;
  auto part = [&](const std::pair<int, int>& c) {
    return PartOf(subject_names[static_cast<std::size_t>(c.first)]);
  };
  bool letters = false, number = false;
  for (const auto& c : subject) {
    letters = letters || part(c) == SubjectPart::Letters;
    number = number || part(c) == SubjectPart::Number;
  }
  std::vector<std::tuple<int, int, int>> ordered;  // letters or number, rank, column
  for (const auto& c : subject) {
    const SubjectPart p = part(c);
    if ((p == SubjectPart::LettersElse && letters) || (p == SubjectPart::NumberElse && number)) {
      columns.Unused.push_back(columns.Headers[static_cast<std::size_t>(c.second)]);
      continue;
    }
    const bool is_letters = p == SubjectPart::Letters || p == SubjectPart::LettersElse;
    ordered.emplace_back(is_letters ? 0 : 1, c.first, c.second);
  }
  std::sort(ordered.begin(), ordered.end());
  for (const auto& [first, rank, column] : ordered) columns.Subject.push_back(column);
  if (columns.Length != NO_COLUMN) {
    const std::string name = Folded(columns.Headers[static_cast<std::size_t>(columns.Length)]);
    columns.LengthIn = name.find("min") != std::string::npos ? LengthUnit::Minutes
                       : name.find("hour") != std::string::npos || name.ends_with("hrs")
                           ? LengthUnit::Hours
                           : LengthUnit::Either;
  }
  // A time column is read before a start and an end of which one may be a date.
  auto bare_name = [&](ColumnKind kind, int column) {
    return column != NO_COLUMN &&
           IsBareTimeName(kind, best_rank[static_cast<std::size_t>(static_cast<int>(kind))]);
  };
  const bool bare =
      bare_name(ColumnKind::Start, columns.Start) || bare_name(ColumnKind::End, columns.End);
  if (columns.Time != NO_COLUMN && bare) {
    for (int* column : {&columns.Start, &columns.End}) {
      if (*column == NO_COLUMN) continue;
      columns.Unused.push_back(columns.Headers[static_cast<std::size_t>(*column)]);
      *column = NO_COLUMN;
    }
  }
  // A time column without days beside it holds both ("MWF 10:00-10:50"), as some exports write
  // them.
  if (columns.Days == NO_COLUMN && columns.DaysTimes == NO_COLUMN && columns.Time != NO_COLUMN) {
    columns.DaysTimes = columns.Time;
    columns.Time = NO_COLUMN;
  }
  // Days and times in one column are read when the header has not both apart.
  if (columns.DaysTimes != NO_COLUMN) {
    const bool apart =
        columns.Days != NO_COLUMN &&
        ((columns.Start != NO_COLUMN && columns.End != NO_COLUMN) || columns.Time != NO_COLUMN);
    if (apart) {
      columns.Unused.push_back(columns.Headers[static_cast<std::size_t>(columns.DaysTimes)]);
      columns.DaysTimes = NO_COLUMN;
    } else {
      for (int* column : {&columns.Days, &columns.Start, &columns.End, &columns.Time}) {
        if (*column == NO_COLUMN) continue;
        columns.Unused.push_back(columns.Headers[static_cast<std::size_t>(*column)]);
        *column = NO_COLUMN;
      }
    }
  }
  return columns;
}

int KindsFound(const CatalogueColumns& c) {
  int found = c.Subject.empty() ? 0 : 1;
  for (const int column : {c.Title, c.Section, c.Component, c.Link, c.Days, c.Start, c.End, c.Time,
                           c.DaysTimes, c.Status, c.Term, c.Length}) {
    if (column != NO_COLUMN) ++found;
  }
  return found;
}

bool NamesARequiredColumn(const CatalogueColumns& c) {
  for (const int column : {c.Section, c.Days, c.Start, c.End, c.Time, c.DaysTimes}) {
    if (column != NO_COLUMN) return true;
  }
  return !c.Subject.empty();
}

std::string RequiredColumns() {
  return "the subject (" + NameList(ColumnKind::Subject) + "), the section (" +
         NameList(ColumnKind::Section) + "), the days (" + NameList(ColumnKind::Days) +
         ") and the times: a start (" + NameList(ColumnKind::Start) + ") and an end (" +
         NameList(ColumnKind::End) + "), or one time column (" + NameList(ColumnKind::Time) +
         "); or the days and times in one column (" + NameList(ColumnKind::DaysTimes) + ")";
}

std::string MissingColumns(const CatalogueColumns& c) {
  std::vector<ColumnKind> missing;
  const bool together = c.DaysTimes != NO_COLUMN;
  if (c.Subject.empty()) missing.push_back(ColumnKind::Subject);
  if (c.Section == NO_COLUMN) missing.push_back(ColumnKind::Section);
  if (c.Days == NO_COLUMN && !together) missing.push_back(ColumnKind::Days);
  const bool times = (c.Start != NO_COLUMN && (c.End != NO_COLUMN || c.Length != NO_COLUMN)) ||
                     c.Time != NO_COLUMN || together;
  std::string message;
  for (const ColumnKind kind : missing) {
    message += std::string(message.empty() ? "" : "; ") + "no column for " + NamesOf(kind).What +
               " (" + NameList(kind) + ")";
  }
  if (!times) {
    std::string what;
    if (c.Start == NO_COLUMN && c.End == NO_COLUMN) {
      what = "no column for the times: a start (" + NameList(ColumnKind::Start) + ") and an end (" +
             NameList(ColumnKind::End) + "), or one time column (" + NameList(ColumnKind::Time) +
             ") holding START-END";
    } else {
      const ColumnKind lacking = c.Start == NO_COLUMN ? ColumnKind::Start : ColumnKind::End;
      what = "no column for " + std::string(NamesOf(lacking).What) + " (" + NameList(lacking) + ")";
      if (lacking == ColumnKind::End) {
        what += " or the length (" + NameList(ColumnKind::Length) + ")";
      }
    }
    message += (message.empty() ? "" : "; ") + what;
  }
  return message;
}
