#pragma once

#include <cstdint>
#include <string>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "services/durations.h"  // HoursPart and MinutesPart, used with these screens

// The services module: the course editor, the options editor, the load and save dialogs,
// printing a combination, the start-up steps and the small conversions the screens share.

// Start-up, before and after the screen is opened: finds the data folder and reports on
// standard error what is missing (fonts, face pictures). Never slow, never waits for a key.
void StartupStep1();
void StartupStep2();

// The course editor for course `course` of subject `subject`, in one of the modes below.
// Returns 13 when the user confirms and 27 on Escape; on Escape an existing course is left as
// it was and SharedTextField.LastKey or SharedNumberField.LastKey is 27.
std::uint8_t EditCourseSlots(std::uint8_t subject, std::uint8_t course, std::uint8_t mode);
// An existing course: its code is shown.
inline constexpr std::uint8_t EXISTING_COURSE = 0;
// A new course: its code is asked for first.
inline constexpr std::uint8_t NEW_COURSE = 1;
// A new course of a subject being entered: as a new course, and the help line says that a
// cancel takes back the whole subject, as its caller does.
inline constexpr std::uint8_t COURSE_OF_NEW_SUBJECT = 2;

// Writes the combination at place `position` (1..10) as a one-page weekly timetable to
// timetable-N.pdf in the current directory, sends it to the default printer when one is set
// up, and shows the outcome in a message panel.
void PrintTimetable(const ComboScore& score, std::uint8_t position, const ChoiceVector& choice);

// The combination at place `position` as its printed page would show it, beside the program's
// screen where the platform has room for it (the browser edition's page); ClearWeekBeside
// takes it away.
void ShowWeekBeside(const ComboScore& score, std::uint8_t position, const ChoiceVector& choice);
void ClearWeekBeside();

// The places 1..count of the best list that hold a combination, side by side beside the
// screen, each as its printed page would show it, the one at `shown` marked; the user may
// choose one there (platform/file_transfer.h: TakeChosenPlace). ClearPlacesBeside takes them
// away.
void ShowPlacesBeside(const BestList& best, int count, std::uint8_t shown);
void ClearPlacesBeside();

// The save and load dialogs on the data file. Load returns 1 only when TheSchedule holds the
// new data, 0 otherwise (nothing changed).
void SaveScheduleFile();
std::uint8_t LoadScheduleFile();
// Forgets the file last loaded or saved, a catalogue's proposal and a file proposed from
// beyond the program: the next dialog proposes schedule.json, as at the program's start.
void ForgetDataFile();

// The schedule as a data file, for sharing: the text a save writes, under the name the dialogs
// propose (UTF-8). False when there is no subject yet.
bool TermAsDataFile(std::string& name, std::string& text);

// 1 when another course of the same subject has the same code (case and surrounding blanks
// ignored), else 0.
std::uint8_t CodeInUse(std::uint8_t subject, std::uint8_t course);

// The code without leading blanks, filled with blanks to 12 characters; the case is kept.
CodeText NormaliseCode(const CodeText& code);

// The options editor: the five search options, each within its range. Escape keeps them.
void EditOptions();
