// Reading a catalogue: its text, its header row, and every row into its subject and section.
#include <limits>
#include <optional>
#include <unordered_map>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "model/week_text.h"
#include "private/catalog_columns.h"
#include "private/catalog_text.h"
#include "private/csv_reader.h"
#include "private/section_names.h"
#include "services/catalog.h"
#include "services/catalog_times.h"
#include "services/regular_file.h"

namespace {

// The header row is looked for among this many rows at the top (a title line or two above it
// is common in registrars' exports).
constexpr std::size_t HEADER_SEARCH_ROWS = 20;

struct HeaderFound {
  char Separator = ',';
  std::size_t Record = 0;  // index among the records read with the separator
  int Line = 0;
  CatalogueColumns Columns;
  bool Complete = false;
};

// The separator and the header row: for each separator the first of the top rows that names
// every required column; of those the one that names the most kinds (then the earliest row,
// then the one of more fields). When no row is complete, the row that comes closest, for the
// message.
std::optional<HeaderFound> FindHeader(std::string_view text) {
  std::optional<HeaderFound> best;
  auto better = [&](const HeaderFound& h) {
    if (!best) return true;
    if (h.Complete != best->Complete) return h.Complete;
    const int found = KindsFound(h.Columns), best_found = KindsFound(best->Columns);
    if (found != best_found) return found > best_found;
    if (h.Line != best->Line) return h.Line < best->Line;
    return h.Columns.Headers.size() > best->Columns.Headers.size();
  };
  for (const char separator : CSV_SEPARATORS) {
    std::vector<CsvRecord> records;
    CsvError ignored;
    ReadCsv(text, separator, HEADER_SEARCH_ROWS, records, ignored);
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (IsBlankRecord(records[i])) continue;
      HeaderFound h{separator, i, records[i].Line, MatchColumns(records[i]), false};
      h.Complete = MissingColumns(h.Columns).empty();
      if (better(h)) best = h;
      if (h.Complete) break;
    }
  }
  return best;
}

// Whether two rows hold the same values (case and blanks ignored).
bool SameValues(const CsvRecord& a, const CsvRecord& b) {
  if (a.Fields.size() != b.Fields.size()) return false;
  std::string unshown;
  for (std::size_t i = 0; i < a.Fields.size(); ++i) {
    if (MatchKey(ValueText(a.Fields[i], unshown)) != MatchKey(ValueText(b.Fields[i], unshown))) {
      return false;
    }
  }
  return true;
}

std::string SeparatorName(char separator) {
  return separator == ',' ? "commas" : separator == ';' ? "semicolons" : "tabs";
}

// Builds the catalogue row by row.
class CatalogueBuilder {
 public:
  CatalogueBuilder(Catalogue& catalogue, const CatalogueColumns& columns)
      : catalogue_(catalogue), columns_(columns) {}

  // False (with `error`) for a row that breaks the catalogue as a whole.
  bool Row(const CsvRecord& record, std::string& error);
  // What is said of the catalogue as a whole once every row is read.
  void Finish();

 private:
  // A field's value as Latin-1; empty for a column the row does not reach.
  std::string Value(const CsvRecord& record, int column, std::string& unshown) const {
    unshown.clear();
    if (column == NO_COLUMN || static_cast<std::size_t>(column) >= record.Fields.size()) return {};
    return ValueText(record.Fields[static_cast<std::size_t>(column)], unshown);
  }
  std::string Place(const CsvRecord& record, int column) const {
    return FieldPlace(record.Line, column + 1, columns_.Headers[static_cast<std::size_t>(column)]);
  }
  std::string SubjectCode(const CsvRecord& record, std::vector<std::string>& warnings) const;
  // The index of the subject of this code, added when it is new.
  int SubjectOf(const std::string& code);
  // The first error of a subject is the one it keeps.
  static void Fail(CatalogueSubject& subject, const std::string& error) {
    if (subject.Error.empty()) subject.Error = error;
  }
  CatalogueSection& SectionOf(CatalogueSubject& subject, int subject_index,
                              const std::string& component, const std::string& code, int line);
  void Meetings(const CsvRecord& record, CatalogueSubject& subject, CatalogueSection& section);
  // A dash between two days read as a range: the first such row is named, with the count.
  void NoteRange(const CsvRecord& record, const std::string& days_text, DaySet days);

  Catalogue& catalogue_;
  const CatalogueColumns& columns_;
  std::unordered_map<std::string, int> subjects_;  // by MatchKey of the code
  // By subject, then by the component's and the section's MatchKey.
  std::vector<std::unordered_map<std::string, int>> sections_;
  std::string range_note_;
  int ranges_ = 0;
};

void CatalogueBuilder::NoteRange(const CsvRecord& record, const std::string& days_text,
                                 DaySet days) {
  if (ranges_++ > 0) return;
  std::vector<std::string> names;
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    if (days.Has(d)) names.push_back(DAY_NAMES_IN_FULL[d]);
  }
  std::string read;
  for (std::size_t i = 0; i < names.size(); ++i) {
    read += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  range_note_ = Place(record, columns_.Days) + ": " + QuotedValue(days_text) + " is read as " +
                read +
                " (a dash between two days is the days from one to the other; MW is "
                "Monday and Wednesday alone)";
}

void CatalogueBuilder::Finish() {
  if (ranges_ == 0) return;
  const int more = ranges_ - 1;
  catalogue_.Warnings.push_back(
      range_note_ + (more == 0   ? ""
                     : more == 1 ? "; 1 more row has such a range"
                                 : "; " + std::to_string(more) + " more rows have such a range"));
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
  const auto [it, added] =
      subjects_.try_emplace(MatchKey(code), static_cast<int>(catalogue_.Subjects.size()));
  if (added) {
    catalogue_.Subjects.emplace_back();
    catalogue_.Subjects.back().Code = code;
    sections_.emplace_back();
  }
  return it->second;
}

CatalogueSection& CatalogueBuilder::SectionOf(CatalogueSubject& subject, int subject_index,
                                              const std::string& component, const std::string& code,
                                              int line) {
  const std::string component_key = MatchKey(component);
  int kind = -1;
  for (std::size_t k = 0; k < subject.Components.size(); ++k) {
    if (MatchKey(subject.Components[k]) == component_key) kind = static_cast<int>(k);
  }
  if (kind < 0) {
    kind = static_cast<int>(subject.Components.size());
    subject.Components.push_back(component);
  }
  auto& sections = sections_[static_cast<std::size_t>(subject_index)];
  const auto [it, added] =
      sections.try_emplace(component_key + '\x01' + MatchKey(code), subject.Sections.size());
  if (added) {
    subject.Sections.push_back({code, kind, "", line, {}});
  }
  return subject.Sections[static_cast<std::size_t>(it->second)];
}

void CatalogueBuilder::Meetings(const CsvRecord& record, CatalogueSubject& subject,
                                CatalogueSection& section) {
  std::string unshown;
  const std::string days_text = Value(record, columns_.Days, unshown);
  const bool two_columns = columns_.Start != NO_COLUMN && columns_.End != NO_COLUMN;
  const std::string start_text =
      Value(record, two_columns ? columns_.Start : columns_.Time, unshown);
  const std::string end_text = two_columns ? Value(record, columns_.End, unshown) : "";
  // A start without an end (or an end without a start) is a time half written, not none.
  if (two_columns && !MeansNoTime(days_text) && (start_text.empty() != end_text.empty()) &&
      !MeansNoTime(start_text.empty() ? end_text : start_text)) {
    const bool no_end = end_text.empty();
    Fail(subject, Place(record, no_end ? columns_.End : columns_.Start) + ": no " +
                      (no_end ? "end" : "start") + " for the class that " +
                      (no_end ? "starts at " + QuotedValue(start_text)
                              : "ends at " + QuotedValue(end_text)));
    return;
  }
  if (MeansNoTime(days_text) || MeansNoTime(start_text) || (two_columns && MeansNoTime(end_text))) {
    const std::string& shown = MeansNoTime(days_text) ? days_text : start_text;
    subject.Warnings.push_back(LinePlace(record.Line) + ": " + SubjectLabel(subject) + " section " +
                               SectionLabel(subject, section) + " has no days or times" +
                               (shown.empty() ? "" : " (" + QuotedValue(shown) + ")") +
                               "; the row is left out");
    return;
  }
  const std::optional<DayListReading> reading = ReadDayList(days_text);
  if (reading && reading->Range) NoteRange(record, days_text, reading->Days);
  const std::optional<DaySet> days =
      reading ? std::optional<DaySet>(reading->Days) : std::optional<DaySet>();
  if (!days) {
    Fail(subject, Place(record, columns_.Days) + ": " + QuotedValue(days_text) +
                      " is not a list of days (Monday, Mon, Mo or M; R for Thursday, U for "
                      "Sunday; several as MWF, TuTh, Mon/Wed; a range as M-F)");
    return;
  }
  int which = 0;
  const std::optional<ClassTimes> times = two_columns ? ParseClassTimes(start_text, end_text, which)
                                                      : ParseClassTimeRange(start_text, which);
  if (!times) {
    constexpr const char* FORMS = " (9:00, 09:00, 0900, 9:00 AM, 2:30pm)";
    if (!two_columns) {
      Fail(subject, Place(record, columns_.Time) + ": " + QuotedValue(start_text) +
                        (which == 2 ? " ends before it starts"
                                    : std::string(" is not a time from START to END, such as "
                                                  "9:00-10:15") +
                                          (which == 1   ? " (the end is not a time)"
                                           : which == 0 ? " (the start is not a time)"
                                                        : "")));
    } else if (which == 2) {
      Fail(subject, Place(record, columns_.End) + ": the class ends at " + QuotedValue(end_text) +
                        ", which is not after its start " + QuotedValue(start_text));
    } else {
      const int column = which == 0 ? columns_.Start : columns_.End;
      Fail(subject, Place(record, column) + ": " + QuotedValue(which == 0 ? start_text : end_text) +
                        " is not a time" + FORMS);
    }
    return;
  }
  // A class in the small hours is most often an afternoon one written without PM.
  constexpr TimeOfDay EARLIEST_LIKELY = 600;
  if (times->Start < EARLIEST_LIKELY) {
    subject.Warnings.push_back(LinePlace(record.Line) + ": " + SubjectLabel(subject) + " section " +
                               SectionLabel(subject, section) + " starts at " +
                               TimeText(times->Start) +
                               " at night (a time without AM or PM is read as 24-hour)");
  }
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    if (!days->Has(d)) continue;
    const CatalogueMeeting meeting{d, times->Start, times->Finish, record.Line};
    bool known = false;
    for (const CatalogueMeeting& m : section.Meetings) known = known || m.SameTime(meeting);
    // The same meeting twice (a class taught by two, one row each) is one meeting.
    if (!known) section.Meetings.push_back(meeting);
  }
}

bool CatalogueBuilder::Row(const CsvRecord& record, std::string& error) {
  std::vector<std::string> warnings;
  const std::string code = SubjectCode(record, warnings);
  std::string unshown;
  if (code.empty()) {
    const std::string days = Value(record, columns_.Days, unshown);
    if (!MeansNoTime(days)) {
      error = Place(record, columns_.Subject.front()) +
              ": a row with days but no subject code (every row names its subject)";
      return false;
    }
    catalogue_.Warnings.push_back(LinePlace(record.Line) +
                                  " names no subject and no days; it is left out");
    return true;
  }
  const int subject_index = SubjectOf(code);
  CatalogueSubject& subject = catalogue_.Subjects[static_cast<std::size_t>(subject_index)];
  for (std::string& w : warnings) subject.Warnings.push_back(std::move(w));
  const std::size_t header_fields = columns_.Headers.size();
  for (std::size_t i = header_fields; i < record.Fields.size(); ++i) {
    if (ValueText(record.Fields[i], unshown).empty()) continue;
    Fail(subject, LinePlace(record.Line) + " has " + std::to_string(record.Fields.size()) +
                      " fields, the header row " + std::to_string(header_fields) +
                      ": a value that holds the separator must be in quotes");
    return true;
  }
  if (columns_.Title != NO_COLUMN && subject.Title.empty()) {
    subject.Title = Value(record, columns_.Title, unshown);
    if (!unshown.empty()) {
      subject.Warnings.push_back(Place(record, columns_.Title) + ": " + unshown +
                                 " cannot be shown by the program and is left out of the title");
    }
  }
  const std::string section_code = Value(record, columns_.Section, unshown);
  if (!unshown.empty()) {
    Fail(subject, Place(record, columns_.Section) + ": the section code holds " + unshown +
                      ", which the program cannot show (only Latin-1 characters can be used)");
    return true;
  }
  if (section_code.empty()) {
    Fail(subject, Place(record, columns_.Section) + ": no section code");
    return true;
  }
  const std::string component = Value(record, columns_.Component, unshown);
  CatalogueSection& section =
      SectionOf(subject, subject_index, component, section_code, record.Line);
  const std::string link = Value(record, columns_.Link, unshown);
  if (!link.empty()) {
    if (section.Link.empty()) {
      section.Link = link;
    } else if (MatchKey(section.Link) != MatchKey(link)) {
      Fail(subject, Place(record, columns_.Link) + ": section " + SectionLabel(subject, section) +
                        " has the link " + QuotedValue(link) + " here and " +
                        QuotedValue(section.Link) + " on an earlier row; a section has one link");
      return true;
    }
  }
  Meetings(record, subject, section);
  return true;
}

}  // namespace

bool ReadCatalogueText(std::string_view bytes, Catalogue& catalogue, std::string& error) {
  std::string text;
  if (!DecodeCatalogue(bytes, text, error)) return false;
  const std::optional<HeaderFound> header = FindHeader(text);
  if (!header) {
    error = "the catalogue is empty: it needs a header row and a row for each meeting";
    return false;
  }
  if (!header->Complete) {
    error = LinePlace(header->Line) + ": the header row has " + MissingColumns(header->Columns);
    return false;
  }
  std::vector<CsvRecord> records;
  CsvError csv;
  if (!ReadCsv(text, header->Separator, std::numeric_limits<std::size_t>::max(), records, csv)) {
    error = LinePlace(csv.Line) + ", column " + std::to_string(csv.Field) + " (character " +
            std::to_string(csv.Character) + "): " + csv.Reason;
    return false;
  }
  Catalogue read;
  read.Name = catalogue.Name;
  for (std::size_t i = 0; i < header->Record; ++i) {
    if (IsBlankRecord(records[i])) continue;
    read.Warnings.push_back(LinePlace(records[i].Line) +
                            " comes before the header row and is left out");
  }
  for (const std::string& unused : header->Columns.Unused) {
    read.Warnings.push_back("the column " + unused +
                            " is not used: another column of the header row gives the same");
  }
  CatalogueBuilder builder(read, header->Columns);
  const CsvRecord& header_row = records[header->Record];
  for (std::size_t i = header->Record + 1; i < records.size(); ++i) {
    if (IsBlankRecord(records[i])) continue;
    // Exports that come in pages repeat the header row on each.
    if (SameValues(records[i], header_row)) {
      read.Warnings.push_back(LinePlace(records[i].Line) +
                              " repeats the header row and is left out");
      continue;
    }
    if (!builder.Row(records[i], error)) return false;
  }
  builder.Finish();
  if (read.Subjects.empty()) {
    error = "the catalogue lists no sections: below its header row (line " +
            std::to_string(header->Line) + ", separated by " + SeparatorName(header->Separator) +
            ") there is no row";
    return false;
  }
  catalogue = std::move(read);
  return true;
}

bool ReadCatalogueFile(const std::filesystem::path& path, Catalogue& catalogue,
                       std::string& error) {
  const std::string name = path.string();
  std::string bytes;
  if (!ReadRegularFile(path, MAX_CATALOGUE_BYTES, bytes, error)) {
    error = ShownPath(name) + ": " + error;
    return false;
  }
  catalogue.Name = name;
  if (!ReadCatalogueText(bytes, catalogue, error)) {
    error = ShownPath(name) + ": " + error;
    return false;
  }
  return true;
}
