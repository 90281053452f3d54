/*
 * Writes a combination's calendar under a fixed name for its position and puts the outcome into
 * words for the caller's notice.
 */
#include "private/print_calendar.h"

#include <ctime>

#include "model/shared_values.h"
#include "private/data_file_guard.h"
#include "services/timetable_ics.h"

bool WriteCalendarBeside(std::uint8_t position, const ChoiceVector& choice, std::string& file,
                         std::string& words) {
  file = "timetable-" + std::to_string(position) + ".ics";
  const CalendarTerm term = ChooseTerm(TheSchedule.Term, {}, {}, LocalToday());
  std::string text, error = IsTheDataFile(file) ? IS_THE_DATA_FILE : "";
  // The steps run in order and stop at the first error, so the data file is never written over and
  // `error` keeps the reason.
  if (!error.empty() ||
      !TimetableIcs(TheSchedule, choice, position, term, std::time(nullptr), text, error) ||
      !WriteCalendarFile(file, text, error)) {
    words = "The calendar " + file + " could not be written: " + error + ".";
    return false;
  }
  words = "The calendar in " + file + " covers " + TermText(term) + ".";
  return true;
}
