#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/week_text.h"
#include "private/catalog_columns.h"
#include "private/csv_reader.h"
#include "services/catalog.h"

// The most warnings kept of all the rows of a catalogue together, however many subjects they
// fall in; each subject counts those it did not keep (WarningsNotKept).
inline constexpr std::size_t MAX_CATALOGUE_WARNINGS_KEPT = 2000;

// Builds a catalogue row by row: each row into its subject and section, or into the section
// of the row above when it names neither (a further meeting of it, as listings print them).
class CatalogueBuilder {
 public:
  CatalogueBuilder(Catalogue& catalogue, const CatalogueColumns& columns)
      : catalogue_(catalogue), columns_(columns) {}

  // False (with `error`) for a row that breaks the catalogue as a whole.
  bool Row(const CsvRecord& record, std::string& error);
  // Once every row is read: each section's classes of one day that meet made one, with a
  // note, and what is said of the catalogue as a whole.
  void Finish();
  // A warning about the catalogue as a whole (a row left out); past MAX_WARNINGS_KEPT counted.
  void WarnCatalogue(std::string warning);

 private:
  // A field's value as Latin-1; empty for a column the row does not reach.
  std::string Value(const CsvRecord& record, int column, std::string& unshown) const;
  std::string Place(const CsvRecord& record, int column) const;
  // Whether a row has days or a time that are not "TBA" or empty.
  bool HasMeeting(const CsvRecord& record) const;
  std::string SubjectCode(const CsvRecord& record, std::vector<std::string>& warnings) const;
  // The index of the subject of this code, added when it is new; -1 for a new one past
  // MAX_CATALOGUE_SUBJECTS.
  int SubjectOf(const std::string& code);
  int SectionOf(int subject, const std::string& component, const std::string& code, int line);
  // A row's further checks and meetings, into the section given.
  void Fill(const CsvRecord& record, int subject, int section);
  // A field's meeting patterns (of a column of days and times), each as Latin-1.
  std::vector<std::string> Patterns(const CsvRecord& record, int column) const;
  // A row's meetings into the section: from `pattern` in a catalogue of days and times in one
  // column, else from the days and times columns.
  void Meetings(const CsvRecord& record, int subject, CatalogueSection& section,
                const std::string& pattern);
  // Warns of a section whose rows give two values of the second section column.
  void CheckSectionId(const CsvRecord& record, int subject, int section);
  // Remembers the term or session a row names.
  void NoteTerm(const CsvRecord& record);
  void NoteRange(const CsvRecord& record, int column, const std::string& days_text, DaySet days);
  void Warn(int subject, std::string warning);
  void MergeMeetings(int subject, CatalogueSection& section);

  Catalogue& catalogue_;
  const CatalogueColumns& columns_;
  std::unordered_map<std::string, int> subjects_;  // by MatchKey of the code
  // By the subject's index and the component's MatchKey (then the section's).
  std::unordered_map<std::string, int> components_;
  std::unordered_map<std::string, int> sections_;
  std::size_t hidden_catalogue_warnings_ = 0;
  std::size_t warnings_kept_ = 0;              // of every subject and the catalogue
  int last_subject_ = -1, last_section_ = -1;  // the section of the row above
  // Each section's value in the columns' SectionId and its first row, by subject and section;
  // and the sections already warned of for two values.
  std::unordered_map<std::uint64_t, std::pair<std::string, int>> section_ids_;
  std::unordered_set<std::uint64_t> two_ids_warned_;
  // The terms or sessions the rows name (by MatchKey), and the first few as written.
  std::unordered_set<std::string> terms_;
  std::vector<std::string> term_names_;
  std::string range_note_;
  int ranges_ = 0;
};
