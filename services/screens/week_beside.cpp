// The combination on a result screen, laid out as its printed page, beside the screen; and
// every place of the best list side by side, each laid out as its printed page.
#include <vector>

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

void ShowPlacesBeside(const BestList& best, int count, std::uint8_t shown) {
  std::vector<PlacePage> places;
  for (int r = 1; r <= count && r <= MAX_REPORT; ++r) {
    const BestEntry& entry = best.Entries[r];
    if (IsEmpty(entry)) continue;
    places.push_back({r, LayOutTimetable(A4_LANDSCAPE, TheSchedule, entry.Score, r, entry.Choice)});
  }
  ShowPlacesBesideScreen(places.empty() ? std::string() : TimetablePlacesJson(places, shown));
}

void ClearPlacesBeside() {
  ShowPlacesBesideScreen("");
}
