#pragma once

#include <cstdint>
#include <string>

#include "model/combo_records.h"

// The calendar that goes beside a printed combination: timetable-N.ics in the current folder,
// over the data file's term (or the coming Monday and 14 weeks). `words` gets the sentence that
// ends the outcome's notice ("The calendar in FILE covers TERM.", or why it could not be
// written); `file` its name. False when it could not be written.
bool WriteCalendarBeside(std::uint8_t position, const ChoiceVector& choice, std::string& file,
                         std::string& words);
