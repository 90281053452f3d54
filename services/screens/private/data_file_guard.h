#pragma once

#include <string>

// Print writes its files (timetable-N.pdf, timetable-N.ics) in the current folder under fixed
// names; a data file loaded or saved under such a name must never be replaced by them.

// Whether writing `file` would replace the data file last loaded or saved through the dialogs
// (the same file under any name, see ReplacesFile). False before any load or save.
bool IsTheDataFile(const std::string& file);

// The reason Print gives for a file it did not write because of that.
inline constexpr const char* IS_THE_DATA_FILE = "it is the data file of this schedule";
