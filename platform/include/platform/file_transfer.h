#pragma once

#include <string>

// What the program hands to the user beyond its screen. On the desktop the files are in the
// program's folder already and printing goes through the print system, so nothing more
// happens here; the browser edition keeps its folder in the browser's storage, offers files as
// downloads, prints through the browser and shows a page beside its screen.

// A file the program wrote for the user to keep (a saved schedule, a calendar).
void ReportFileSaved(const std::string& path);

// A laid-out page, as JSON (services/timetable_page_json.h), to print: the browser edition opens
// the browser's print dialog and offers the page as the PDF file `file_name`. False where the
// platform does not print (the desktop edition prints the PDF file itself).
bool PrintLaidOutPage(const std::string& file_name, const std::string& page_json);

// A laid-out page, as JSON, shown beside the program's screen where there is room for it (the
// browser edition's page); empty: none.
void ShowBesideScreen(const std::string& page_json);
