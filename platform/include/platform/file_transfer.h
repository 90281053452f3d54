#pragma once

#include <string>

// Files the program has written for the user to keep (a saved schedule, a printed page). On
// the desktop they are in the program's folder already and nothing more happens; the browser
// edition keeps its folder in the browser's storage and offers the file as a download.
void ReportFileSaved(const std::string& path);
