// The combination on a result screen, laid out as its printed page, beside the screen.
#include "model/shared_values.h"
#include "platform/file_transfer.h"
#include "services/services.h"
#include "services/timetable_layout.h"
#include "services/timetable_page_json.h"

void ShowWeekBeside(const ComboScore& score, std::uint8_t position, const ChoiceVector& choice) {
  ShowBesideScreen(
      TimetablePageJson(LayOutTimetable(A4_LANDSCAPE, TheSchedule, score, position, choice)));
}

void ClearWeekBeside() {
  ShowBesideScreen("");
}
