#pragma once

#include <string>
#include <vector>

#include "private/csv_reader.h"
#include "services/catalog_times.h"

// The columns of a catalogue, found in its header row by their names: case, blanks and
// punctuation ignored ("Course Code", "course_code" and "COURSE-CODE" are one name).

enum class ColumnKind {
  Subject,
  Title,
  Section,
  Component,
  Link,
  Days,
  Start,
  End,
  Time,
  DaysTimes,
  Status,
  Term,
  Length,
  Count
};

inline constexpr int NO_COLUMN = -1;

// The columns read of a row, the first ones (a spreadsheet may write thousands of empty ones
// after them); a header row that names one further on is warned of.
inline constexpr std::size_t MAX_CATALOGUE_COLUMNS = 1000;

struct CatalogueColumns {
  // The subject may be written in several columns ("Subject" MATH and "Catalog" 101): all of
  // them, in the order of the subject's names (subject, course, course code, catalog, module).
  std::vector<int> Subject;
  // For the others the one column whose name comes first in its kind's list; NO_COLUMN.
  int Title = NO_COLUMN, Section = NO_COLUMN, Component = NO_COLUMN, Link = NO_COLUMN,
      Days = NO_COLUMN, Start = NO_COLUMN, End = NO_COLUMN, Time = NO_COLUMN;
  // Days and times in one ("MoWe 10:00AM - 11:15AM"): read only when the header has no days
  // and times apart, whose columns are then not read; else itself not read.
  int DaysTimes = NO_COLUMN;
  // A section's status ("Active", "Closed", "Cancelled"): a cancelled one is left out.
  int Status = NO_COLUMN;
  // A second column of the section's kind ("Class Nbr" beside "Section"): a section of one
  // code whose rows give two values of it is warned of, as it may be two sections.
  int SectionId = NO_COLUMN;
  // The term or session of a section: a catalogue of several is warned of.
  int Term = NO_COLUMN;
  // A class's length, read with a start where there is no end column; a bare number counted
  // as the column's name says.
  int Length = NO_COLUMN;
  LengthUnit LengthIn = LengthUnit::Either;
  // Every column's name as written, cut as messages cut what they quote (UTF-8).
  std::vector<std::string> Headers;
  std::vector<std::string> Unused;  // columns of a kind another column already gives
  std::size_t Width = 0;            // the header row's fields, those not read too
};

// The columns the header row names.
CatalogueColumns MatchColumns(const CsvRecord& header);

// How many of the kinds the header names (a measure of how well a separator splits it).
int KindsFound(const CatalogueColumns& columns);

// Whether the header names any of the columns a catalogue needs (a row that names none is
// no header row at all).
bool NamesARequiredColumn(const CatalogueColumns& columns);

// The columns a header row must name, for a message: "the subject (Subject, Course, ...), ...".
std::string RequiredColumns();

// What the header lacks, as a message ("no column for the section (Section, Class, Class
// Number, Index, Sec)"); empty when it has the subject, the section, the days and the times
// (a start and an end, or one time column).
std::string MissingColumns(const CatalogueColumns& columns);
