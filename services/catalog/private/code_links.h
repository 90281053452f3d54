#pragma once

#include <string>

#include "services/catalog.h"

// Registrars that have no link column often write a lab's or a tutorial's section code as its
// lecture's code and a letter or more ("001A" and "001B" go with lecture "001", "A01" with
// "A"). For a subject of several components none of whose sections has a link: when the codes
// of every section of the other components begin so with the code of one section of a
// component of two sections or more (where a digit meets a letter, a blank or a mark, not
// within a number: "10" is no part of "1"; a code of letters and zeros, "A00", stands for its
// letters), each such section is linked to that one. Returns
// the note that says so (empty when the codes do not show links).
std::string LinkByCodes(CatalogueSubject& subject);

// Registrars' link columns may name sections instead of holding a group: a lab's "Linked" its
// lecture's code ("001"), or a lecture's its labs' ("101, 102"). For a subject of several
// components each of whose links names sections of other components only (codes separated by
// commas, semicolons, slashes or blanks), the sections that name each other, directly or
// through others, become one link group; a section of a component that names or is named, but
// is in no group, goes with none. Returns the note that says so (and, when a section does not
// name or is not named by every section of a component in its group, that such pairs are
// combined too); empty when the links are groups as written.
std::string LinkByReferences(CatalogueSubject& subject);

// Without component kinds (no component column), sections whose codes all begin with a kind's
// letters ("LEC0101", "TUT0201", "PRA 01": LEC, LECT, LAB, TUT, PRA, SEM, DIS, DISC, REC, STU,
// WRK), of two kinds or more, are given those kinds, so that a course takes one of each. Returns
// the note that says so (empty when the codes do not show kinds).
std::string KindsByCodes(CatalogueSubject& subject);
