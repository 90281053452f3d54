// Printing a combination in the browser edition.
#include "services/notice_panel.h"
#include "services/services.h"

// FIXME: the browser edition does not print yet; the page needs the timetable's layout.
void PrintTimetable(const ComboScore&, std::uint8_t, const ChoiceVector&) {
  ShowNotice("Printing is not available in the browser edition yet.");
}
