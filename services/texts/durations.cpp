// A duration in five-minute steps as the result screens and the printed page show it.
#include "services/durations.h"

// Both parts truncate towards zero, so HoursPart(d) * 60 + MinutesPart(d) is always d * 5
// minutes, also for negative values. The product is taken in 32 bits: 32767 steps are
// 163835 minutes, which a 16-bit number cannot hold, while its 2730 hours can.
std::int16_t HoursPart(std::int16_t d) {
  const std::int32_t minutes = static_cast<std::int32_t>(d) * 5;
  return static_cast<std::int16_t>(minutes / 60);
}

std::int16_t MinutesPart(std::int16_t d) {
  const std::int32_t minutes = static_cast<std::int32_t>(d) * 5;
  return static_cast<std::int16_t>(minutes % 60);
}

std::string DurationLine(std::string_view label, std::int32_t steps) {
  const auto d = static_cast<std::int16_t>(steps);
  const int hours = HoursPart(d);
  return std::string(label) + std::to_string(hours) + (hours == 1 ? " hour " : " hours ") +
         std::to_string(MinutesPart(d)) + " minutes.";
}
