// Placeholder bodies for the operations whose real code has not landed yet.
#include "services/services.h"

#ifndef SLOTSMITH_HAVE_PLATFORM
void StartupStep1() {}
void StartupStep2() {}
#endif
std::uint8_t EditCourseSlots(std::uint8_t, std::uint8_t, std::uint8_t) {
  return 27;
}
void PrintTimetable(const ComboScore&, std::uint8_t, const ChoiceVector&) {}
void SaveScheduleFile() {}
std::uint8_t LoadScheduleFile() {
  return 0;
}
void EditOptions() {}
