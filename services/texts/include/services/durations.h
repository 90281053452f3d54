#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A duration in five-minute steps, as the result screens and the printed timetable show it:
// the whole hours and the remaining minutes of d steps.
std::int16_t HoursPart(std::int16_t d);
std::int16_t MinutesPart(std::int16_t d);

// `label` and the duration of `steps` five-minute steps in words ("Total time of breaks: 1 hour
// 10 minutes."), from the low 16 bits of `steps`, as the result screens show it.
std::string DurationLine(std::string_view label, std::int32_t steps);
