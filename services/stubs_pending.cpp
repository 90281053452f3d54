// Placeholder bodies for the operations whose libraries have not landed in the build yet.
#include "services/services.h"

#ifndef SLOTSMITH_HAVE_PLATFORM
void StartupStep1() {}
void StartupStep2() {}
#endif
#ifndef SLOTSMITH_HAVE_WIDGETS
std::uint8_t EditCourseSlots(std::uint8_t, std::uint8_t, std::uint8_t) {
  return 27;
}
void PrintTimetable(const ComboScore&, std::uint8_t, const ChoiceVector&) {}
void EditOptions() {}
#endif
#ifndef SLOTSMITH_HAVE_DATA_FILE
void SaveScheduleFile() {}
std::uint8_t LoadScheduleFile() {
  return 0;
}
#endif
