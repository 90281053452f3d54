#pragma once

#include <string>

#include "services/catalog.h"

// The catalogue as slotsmith-import --list shows it (UTF-8 text, one line each).

// Every subject: its code, title, number of sections, and of courses after linking (with the
// sections of `left_out` left out), or why it cannot be imported.
std::string CatalogueTable(const Catalogue& catalogue, const LeftOutSections& left_out);

// One subject's courses: their number, the program's code, the full code and the meetings,
// with the slot a meeting goes into when it is a special one.
std::string CourseTable(const Catalogue& catalogue, int subject, const LeftOutSections& left_out);
