// Printing a combination: the PDF page in the current folder, then the default printer.
#include <filesystem>
#include <map>
#include <string>

#include "fields/message_box.h"
#include "model/shared_values.h"
#include "private/data_file_guard.h"
#include "private/folder_files.h"
#include "private/print_calendar.h"
#include "services/notice_panel.h"
#include "services/printer_queue.h"
#include "services/schedule_file.h"
#include "services/services.h"
#include "services/timetable_pdf.h"

namespace {

// A page or a calendar this run has written: the data it was printed from, and the file's time
// then, which tells whether something else has written it since.
struct Printed {
  std::string Data;
  std::filesystem::file_time_type Written;
};
std::map<std::string, Printed> printed_files;

std::filesystem::file_time_type WriteTime(const std::string& file) {
  std::error_code failed;
  return std::filesystem::last_write_time(file, failed);
}

// `file` is there and is not as this run printed it from the same data: another term's, or
// one the user keeps.
bool HoldsAnotherPrint(const std::string& file, const std::string& data) {
  // The data file itself is never written over: the notice says so.
  if (!Exists(file) || IsTheDataFile(file)) return false;
  const auto printed = printed_files.find(file);
  return printed == printed_files.end() || printed->second.Data != data ||
         printed->second.Written != WriteTime(file);
}

void RememberPrinted(const std::string& file, const std::string& data) {
  if (Exists(file)) printed_files[file] = {data, WriteTime(file)};
}

}  // namespace

void PrintTimetable(const ComboScore& score, std::uint8_t position, const ChoiceVector& choice) {
  // A fixed name per place, so printing the same place again replaces the older page; one
  // that this run did not print from these data is replaced only after a Yes.
  const std::string file = "timetable-" + std::to_string(position) + ".pdf";
  const std::string calendar_name = "timetable-" + std::to_string(position) + ".ics";
  std::string data, unused;
  FormatScheduleText(TheSchedule, data, unused);
  if (HoldsAnotherPrint(file, data) || HoldsAnotherPrint(calendar_name, data)) {
    if (AskYesNo("Overwrite?") != 0) {
      // The question names no file: the answer does, and how to keep them and print.
      ShowNotice("Nothing was printed: " + file + " and " + calendar_name + " in " +
                     CurrentFolderShown() +
                     " stay as they were. To keep them and print this one, move them to another "
                     "folder first.",
                 NoticeKind::Report);
      return;
    }
  }
  PrintSession printer;
  const TimetablePage page = LayOutTimetable(printer.Paper(), TheSchedule, score, position, choice);
  std::string error = IsTheDataFile(file) ? IS_THE_DATA_FILE : "";
  if (!error.empty() || !WriteTimetablePdf(file, page, error)) {
    // Nothing is sent: only a page written whole goes to the printer.
    ShowNotice("The timetable could not be written to " + file + ": " + error + ".");
    return;
  }
  std::string calendar_file, calendar;
  NoticeKind fine = WriteCalendarBeside(position, choice, calendar_file, calendar)
                        ? NoticeKind::Report
                        : NoticeKind::Problem;
  RememberPrinted(file, data);
  RememberPrinted(calendar_name, data);
  const PrintResult printed = printer.Send(file, PlaceTitle(position));
  // The folder too: the program may have been started from a desktop's menu, anywhere.
  std::string outcome = "The timetable is in " + file + " in " + CurrentFolderShown();
  switch (printed.Outcome) {
    case PrintOutcome::Sent:
      outcome += " and was sent to the printer " + printed.Printer + " (job " +
                 std::to_string(printed.JobId) + ").";
      break;
    case PrintOutcome::NoPrinter:
      outcome += ". No printer is set up: open that file in a PDF viewer to print it.";
      break;
    case PrintOutcome::Failed:
      outcome += ", but " +
                 (printed.Printer.empty() ? std::string("it was not printed")
                                          : "the printer " + printed.Printer + " did not take it") +
                 ": " + printed.Error + ".";
      fine = NoticeKind::Problem;
      break;
  }
  ShowNotice(outcome + " " + calendar, fine);
}
