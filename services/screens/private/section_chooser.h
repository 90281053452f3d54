#pragma once

#include <vector>

#include "services/catalog.h"

// The sections of one catalogue subject, to leave some out before its courses are made (a
// subject of more than 40 courses has to be narrowed so): each section with its code, component
// and classes, marked "[x]" while it is kept; the top line says how many courses the kept ones
// give, or why they give none. Space or a click leaves a section out or takes it back; Enter or
// "Done" keeps the choice; Escape or "Cancel" forgets it.
//
// True when the user kept the choice: `left_out` (by section, as MakeCourses takes it) then
// holds it. False: `left_out` is as it was.
bool ChooseSections(const CatalogueSubject& subject, std::vector<bool>& left_out);
