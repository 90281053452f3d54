#pragma once

#include <string>

#include "services/catalog.h"

// How messages name a subject and a section (UTF-8): "MATH 101", "L02 (Lecture)", or "L02"
// when the catalogue has no component kinds.
std::string SubjectLabel(const CatalogueSubject& subject);
std::string SectionLabel(const CatalogueSubject& subject, const CatalogueSection& section);

// The same with more said in its parentheses: "L02 (Lecture, link A)", "L02 (line 4)".
std::string SectionLabel(const CatalogueSubject& subject, const CatalogueSection& section,
                         const std::string& detail);

// A course's full code (section codes joined by "/") as messages show it: each code cut as
// messages cut what they quote, the whole of an ordinary one kept.
std::string ShownFullCode(const std::string& full_code);

// A component as messages name it: "Lab"; "component-less" for the empty one.
std::string ComponentName(const CatalogueSubject& subject, int component);
