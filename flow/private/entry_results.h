#pragma once

// What the last entries of the program flow left behind, as the callers read it (internal to
// flow/).

// True when the user cancelled: the last entry in the shared text field or in the shared
// number field ended with Escape, or the services module ended the data entry (AbortFlag -1).
bool EntryCancelled();

// The value of the last numeric entry (EnteredNumber) as a whole number within 0..max. After an
// entry that ended with Escape the value is not meaningful; it is still kept within the
// record's range.
int EnteredCount(int max);
