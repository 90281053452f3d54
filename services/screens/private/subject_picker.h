#pragma once

#include <string>
#include <vector>

#include "services/catalog.h"

// The subject picker of a catalogue loaded through the load dialog: the catalogue's subjects
// in pages of twelve, each with its code, title and number of courses (or that it cannot be
// taken). Typing filters them by code or title (blanks and punctuation need not be typed), the
// arrows, PgUp, PgDn, Home and End or the "Previous" and "Next" buttons move through them,
// Space or a click marks a subject (up to ten; the mark shows its place in the schedule) or
// takes the mark away, Tab shows the current subject's sections to leave some out (see
// ChooseSections: a subject of more than 40 courses is taken so), and Enter or "Take" takes the
// marked ones into the schedule in the order they were marked. Escape clears what was typed,
// and leaves when nothing was; "Cancel" leaves.
//
// True when TheSchedule holds the chosen subjects, as a data file of them would load; `report`
// then holds the import's warnings and notes (UTF-8). False when the user left: TheSchedule is
// as it was.
bool PickCatalogueSubjects(const Catalogue& catalogue, const std::string& file_name,
                           std::vector<std::string>& report);
