#pragma once

#include <string>

#include "model/combo_records.h"
#include "model/schedule.h"

// The printed timetable: one A4 landscape page with the days as columns (Monday to Friday
// always, Saturday and Sunday when a class falls on them), the hours down the side from the
// earliest class to the latest, every class a labelled box (subject name, course code, times),
// a title naming the combination's place, its three figures and a slogan as footer. A pure
// function of its arguments; texts are taken as Latin-1.

// "The best combination", "Second best combination", ... "Tenth best combination"; positions
// outside 1..10 give "Combination N".
std::string PlaceTitle(int position);

// Writes the page to `path`. False, with the reason in `error`, when cairo cannot write it.
bool WriteTimetablePdf(const std::string& path, const Schedule& schedule, const ComboScore& score,
                       int position, const ChoiceVector& choice, std::string& error);
