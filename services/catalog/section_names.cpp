#include "private/section_names.h"

#include "encoding/latin1.h"

std::string SubjectLabel(const CatalogueSubject& subject) {
  return Latin1ToUtf8(subject.Code);
}

std::string SectionLabel(const CatalogueSubject& subject, const CatalogueSection& section) {
  const std::string& component = subject.Components[static_cast<std::size_t>(section.Component)];
  const std::string code = Latin1ToUtf8(section.Code);
  return component.empty() ? code : code + " (" + Latin1ToUtf8(component) + ")";
}
