#include "fields/caret_blink.h"

namespace {
constexpr unsigned BLINK_HUNDREDTHS = 50;
constexpr unsigned HUNDREDTHS_PER_MINUTE = 6000;
// A change read above 5949 has its successor just after the turn of the minute.
constexpr unsigned LAST_BEFORE_MINUTE_TURN = 5949;
}  // namespace

bool BlinkDue(unsigned last, unsigned now) {
  if (now > last + BLINK_HUNDREDTHS) return true;
  if (last > LAST_BEFORE_MINUTE_TURN && now < BLINK_HUNDREDTHS) return true;
  // The two tests above miss a change read at 5949 or one whose successor reading the clock
  // skipped over: without this, the caret would stop blinking for good. Once the clock has
  // wrapped, count the time across the turn of the minute.
  return now < last && now + HUNDREDTHS_PER_MINUTE > last + BLINK_HUNDREDTHS;
}

unsigned HundredthsSince(unsigned last, unsigned now) {
  return (now + HUNDREDTHS_PER_MINUTE - last) % HUNDREDTHS_PER_MINUTE;
}
