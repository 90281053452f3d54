#pragma once

#include <string>

#include "services/catalog.h"

// Registrars that have no link column often write a lab's or a tutorial's section code as its
// lecture's code and a letter or more ("001A" and "001B" go with lecture "001", "A01" with
// "A"). For a subject of several components none of whose sections has a link: when the codes
// of every section of the other components begin so with the code of one section of a
// component of two sections or more (where a digit meets a letter, a blank or a mark, not
// within a number: "10" is no part of "1"), each such section is linked to that one. Returns
// the note that says so (empty when the codes do not show links).
std::string LinkByCodes(CatalogueSubject& subject);
