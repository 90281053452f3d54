#pragma once

#include <string>

#include "services/catalog.h"

// How messages name a subject and a section (UTF-8): "MATH 101", "L02 (Lecture)", or "L02"
// when the catalogue has no component kinds.
std::string SubjectLabel(const CatalogueSubject& subject);
std::string SectionLabel(const CatalogueSubject& subject, const CatalogueSection& section);
