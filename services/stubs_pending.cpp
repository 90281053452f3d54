// Placeholder bodies for the operations whose real code has not landed yet.
#include "services/services.h"

void StartupStep1() {}
void StartupStep2() {}
std::uint8_t EditCourseSlots(std::uint8_t, std::uint8_t, std::uint8_t) { return 27; }
void PrintTimetable(const ComboScore&, std::uint8_t, const ChoiceVector&) {}
void SaveScheduleFile() {}
std::uint8_t LoadScheduleFile() { return 0; }
std::int16_t HoursPart(std::int16_t d) { return static_cast<std::int16_t>(d / 12); }
std::int16_t MinutesPart(std::int16_t d) { return static_cast<std::int16_t>(d % 12 * 5); }
std::uint8_t CodeInUse(std::uint8_t, std::uint8_t) { return 0; }
CodeText NormaliseCode(const CodeText& code) { return code; }
void EditOptions() {}
