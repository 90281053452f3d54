// Printing a combination in the browser edition: the page prints the laid-out timetable
// through the browser's print dialog and offers it as a PDF download; the calendar beside it
// goes to the folder and is downloaded too.
#include <string>

#include "model/shared_values.h"
#include "platform/file_transfer.h"
#include "private/print_calendar.h"
#include "services/notice_panel.h"
#include "services/services.h"
#include "services/timetable_layout.h"
#include "services/timetable_page_json.h"

void PrintTimetable(const ComboScore& score, std::uint8_t position, const ChoiceVector& choice) {
  const std::string file = "timetable-" + std::to_string(position) + ".pdf";
  // The browser's print dialog chooses the paper; the page is laid out on A4.
  const TimetablePage page = LayOutTimetable(A4_LANDSCAPE, TheSchedule, score, position, choice);
  if (!PrintLaidOutPage(file, TimetablePageJson(page))) {
    ShowNotice("The timetable cannot be printed here.");
    return;
  }
  std::string calendar_file, calendar;
  const bool calendar_written = WriteCalendarBeside(position, choice, calendar_file, calendar);
  if (calendar_written) ReportFileSaved(calendar_file);
  // The page makes the PDF and opens the dialog after this returns, so the notice says what is
  // offered, not what became of it (the page's status line says when it fails).
  ShowNotice("The browser's print dialog prints the page, and " + file +
                 " is offered for download. " + calendar,
             calendar_written ? NoticeKind::Report : NoticeKind::Problem);
}
