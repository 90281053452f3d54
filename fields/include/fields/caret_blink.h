#pragma once

// When the caret of a text field changes state: `last` is the clock reading (ClockHundredths,
// 0..5999 within each minute) of the last change or key, `now` the current reading. True once
// more than half a second has passed, also across the turn of the minute.
bool BlinkDue(unsigned last, unsigned now);

// Hundredths of a second from the clock reading `last` to `now` (both ClockHundredths), for
// times under a minute, also across the turn of the minute.
unsigned HundredthsSince(unsigned last, unsigned now);
