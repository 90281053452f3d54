// Printing a combination: the PDF page in the current folder, then the default printer.
#include <string>

#include "model/shared_values.h"
#include "private/data_file_guard.h"
#include "private/print_calendar.h"
#include "services/notice_panel.h"
#include "services/printer_queue.h"
#include "services/services.h"
#include "services/timetable_pdf.h"

void PrintTimetable(const ComboScore& score, std::uint8_t position, const ChoiceVector& choice) {
  // A fixed name per place, so printing the same place again replaces the older page.
  const std::string file = "timetable-" + std::to_string(position) + ".pdf";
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
  const PrintResult printed = printer.Send(file, PlaceTitle(position));
  std::string outcome = "The timetable is in " + file;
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
