#pragma once

#include <functional>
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

// The term the user works on as a data file, for the browser edition's share link: its name
// and its text as a save would write them (UTF-8). The program says once how to make it; the
// function returns false when there is nothing to share.
using TermAsFile = std::function<bool(std::string& name, std::string& text)>;
void ProvideTermToShare(TermAsFile term);
// The term now, made by the function the program provided; false when there is none.
bool TermToShare(std::string& name, std::string& text);

// A data file the user put into the program's folder from beyond the program (a share link
// opened in the browser edition), named as the load dialog shows names (Latin-1), for the
// dialog to propose; empty when there is none. Taken once.
void ProposeFile(const std::string& latin1_name);
std::string TakeProposedFile();

// The places of a search's best list, as JSON, shown side by side beside the screen where the
// platform has room (the browser edition's page); empty: none. The user may choose one there:
// PlaceChosen tells whether that happened, TakeChosenPlace which one (1..10, 0: none) and
// forgets it; ChoosePlace is the page's word.
void ShowPlacesBesideScreen(const std::string& places_json);
void ChoosePlace(int place);
bool PlaceChosen();
int TakeChosenPlace();
