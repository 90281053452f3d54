#pragma once

#include <string>

#include "services/timetable_layout.h"

// Renders a laid-out timetable page (see timetable_layout.h) into a one-page PDF file at
// `path`, as a whole file or not at all (see ReplaceFile: a link standing there is replaced,
// never written through). False, with the reason in `error`, otherwise.
bool WriteTimetablePdf(const std::string& path, const TimetablePage& page, std::string& error);
