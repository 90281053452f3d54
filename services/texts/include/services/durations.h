#pragma once

#include <cstdint>

// A duration in five-minute steps, as the result screens and the printed timetable show it:
// the whole hours and the remaining minutes of d steps.
std::int16_t HoursPart(std::int16_t d);
std::int16_t MinutesPart(std::int16_t d);
