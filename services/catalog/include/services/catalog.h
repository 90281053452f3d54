#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/schedule.h"

// A registrar's catalogue: a CSV table of one row per meeting (or per section and time, with
// several days), read into subjects and their sections. Its sections become the program's
// courses by MakeCourses: one section of each component (a lecture with one of its tutorials),
// as their links allow. The command slotsmith-import, the load dialog and the page share it.
//
// Texts taken from the catalogue (codes, titles, components) are Latin-1, as the program keeps
// them; messages (errors, warnings, notes) are UTF-8, with the place named: "line 14, column 5
// (Days)", the column counted in fields from 1 and named by its header. What they quote of the
// catalogue is cut as messages cut outside text (encoding/quoted.h).

// One weekly meeting of a section.
struct CatalogueMeeting {
  int Day = 0;  // 0 Monday .. 6 Sunday
  TimeOfDay Start = 0;
  TimeOfDay Finish = 0;  // after Start, up to 2400
  int Line = 0;          // the row it was read from (of several made one, the first)

  bool SameTime(const CatalogueMeeting& other) const {
    return Day == other.Day && Start == other.Start && Finish == other.Finish;
  }
};

struct CatalogueSection {
  std::string Code;
  int Component = 0;  // index into the subject's Components
  std::string Link;   // empty: it combines with every section
  int Line = 0;       // its first row
  // By day and start, none of a day meeting another (classes of a day that touch or overlap
  // are read as one, with a note); none when every row had no days or time.
  std::vector<CatalogueMeeting> Meetings;
  // Every row of it says so in the status column: its rows were left out (with a warning),
  // and courses are made without it.
  bool Cancelled = false;
};

struct CatalogueSubject {
  std::string Code;   // as its first row writes it, blanks around taken off
  std::string Title;  // the first title its rows give; may be empty
  // The component kinds in the order their first section appears; one empty kind when the
  // catalogue has no component column.
  std::vector<std::string> Components;
  std::vector<CatalogueSection> Sections;
  std::vector<std::string> Warnings;  // rows left out, texts changed
  // Warnings past those kept (at most 100 a subject, 2,000 in a catalogue), only counted.
  std::size_t WarningsNotKept = 0;
  // Why the subject cannot be imported (a day that is not a day, with its place); empty when
  // it can be tried.
  std::string Error;
};

struct Catalogue {
  std::string Name;                        // the file's name, for messages
  std::vector<CatalogueSubject> Subjects;  // in the order their first row appears
  std::vector<std::string> Warnings;       // about the file as a whole
};

// The largest catalogue read, in bytes and in subjects: a whole university's term is a few
// megabytes of some thousands of subjects. Together they bound what reading one takes (see the
// README), also for the browser's edition.
inline constexpr std::uintmax_t MAX_CATALOGUE_BYTES = 16u << 20;
inline constexpr std::size_t MAX_CATALOGUE_SUBJECTS = 50000;

// Reads a catalogue's bytes: UTF-8 (with or without a byte-order mark) or else Windows-1252,
// with a warning; CSV with a comma, semicolon or tab, the one its header row shows; the header
// row found among the first rows, each row read into its subject (one naming no subject and no
// section into the section of the row above), one at a time, blank ones costing nothing. A
// place that breaks CSV (a NUL byte too), a header without a required column, a row that has a
// meeting but no subject, or a subject past MAX_CATALOGUE_SUBJECTS refuses the whole catalogue
// (false, `error` naming the place); a row that is wrong within a subject sets that subject's
// Error only, so that the rest can still be imported.
bool ReadCatalogueText(std::string_view bytes, Catalogue& catalogue, std::string& error);

// ReadCatalogueText on a regular file (at most MAX_CATALOGUE_BYTES); messages begin with the
// file's name.
bool ReadCatalogueFile(const std::filesystem::path& path, Catalogue& catalogue, std::string& error);

// A course made of sections: one of each component that has sections to offer.
struct CatalogueCourse {
  std::vector<int> Sections;  // indices into the subject's Sections, in component order
  std::string FullCode;       // the section codes joined with "/"
  Course Record;              // the program's course: the code (see CourseCodes), the slots
};

// What a subject gives: its courses, or the reason it cannot be imported.
struct SubjectCourses {
  std::vector<CatalogueCourse> Courses;  // at most MAX_COURSES when Error is empty
  long Count = 0;                        // how many there are (up to COUNT_LIMIT)
  int SectionsUsed = 0;                  // sections with a time and not left out
  std::vector<std::string> Notes;        // combinations and sections left out, and why
  std::string Error;
};

// Counting the courses of a subject stops here; a count at it reads "more than".
inline constexpr long COUNT_LIMIT = 100000;

// The courses of a subject, leaving out the sections marked in `left_out` (by index into its
// Sections; shorter or empty: none). Sections without a meeting are left out too (the rows that
// left them so are among the subject's Warnings); a component whose sections all have no time
// takes no part, with a note, and one whose sections are all left out is an error. A course is
// one section of each remaining component whose links agree (equal, or one of them empty) and
// whose meetings do not meet on a day (one that starts as the other ends meets it, as in the
// program's checks; the same hour in a lecture and its tutorial too): such a pair is left out
// with a note, as is a section whose link no section of another component has. Its meetings go
// into the slots: the first of each day into the day's slot, a second into Special 1, a third
// into Special 2; a course with more is an error. No course at all, or more than MAX_COURSES, is
// an error that says why, naming the sections and their lines, or the count.
SubjectCourses MakeCourses(const CatalogueSubject& subject, const std::vector<bool>& left_out);

// The subject's name in the program: its title, else its code, cut to NAME_LENGTH characters
// (trailing blanks dropped).
std::string SubjectName(const CatalogueSubject& subject);

// The subject of this code: case, surrounding blanks and runs of blanks ignored; failing that
// the one subject whose code matches with blanks and punctuation ignored ("math101" for
// "MATH 101"). -1 when there is none.
int FindSubject(const Catalogue& catalogue, std::string_view code);

// Sections the user leaves out, by subject (index into Subjects), then by section.
using LeftOutSections = std::vector<std::vector<bool>>;

// Reads one narrowing "SUBJECT:SECTION[,SECTION...]" into `left_out`: each SECTION is a
// section code of that subject (case and surrounding blanks ignored), every component's
// section of that code, or "COMPONENT=SECTION" for one component's. False with `error` for a
// subject or section the catalogue does not have. Codes are UTF-8, as typed.
bool ReadLeaveOut(const Catalogue& catalogue, std::string_view text, LeftOutSections& left_out,
                  std::string& error);

// The chosen subjects (indices into Subjects, 1 to MAX_SUBJECTS of them) as a schedule, with
// their sections narrowed by `left_out`: every subject's name and courses, checked by the data
// file's own reader. False with `error` (naming the subject, and the place or the counts) when
// a subject has an Error or cannot give courses; `schedule` is then as it was. `report`
// receives the chosen subjects' warnings and notes, and the full code of every course whose
// code had to be shortened or made unique; on an error, those of the subjects up to the one
// refused, whose warnings tell what led to it.
bool ImportSubjects(const Catalogue& catalogue, const std::vector<int>& chosen,
                    const LeftOutSections& left_out, Schedule& schedule,
                    std::vector<std::string>& report, std::string& error);
