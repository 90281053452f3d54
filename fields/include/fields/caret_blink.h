#pragma once

// When the caret of a text field changes state: `last` is the clock reading (ClockHundredths,
// 0..5999 within each minute) of the last change or key, `now` the current reading. True once
// more than half a second has passed, also across the turn of the minute.
bool BlinkDue(unsigned last, unsigned now);
