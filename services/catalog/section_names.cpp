/*
 * Builds the labels messages show from a subject's stored codes and names, each put through
 * ShownValue, while a caller's detail text goes in as given.
 */
#include "private/section_names.h"

#include "private/catalog_text.h"

std::string SubjectLabel(const CatalogueSubject& subject) {
  return ShownValue(subject.Code);
}

std::string SectionLabel(const CatalogueSubject& subject, const CatalogueSection& section) {
  return SectionLabel(subject, section, "");
}

std::string SectionLabel(const CatalogueSubject& subject, const CatalogueSection& section,
                         const std::string& detail) {
  // The section must belong to this subject, since its Component indexes this subject's own list.
  const std::string& component = subject.Components[static_cast<std::size_t>(section.Component)];
  std::string inside = component.empty() ? "" : ShownValue(component);
  if (!detail.empty()) inside += (inside.empty() ? "" : ", ") + detail;
  const std::string code = ShownValue(section.Code);
  return inside.empty() ? code : code + " (" + inside + ")";
}

std::string ComponentName(const CatalogueSubject& subject, int component) {
  const std::string& name = subject.Components[static_cast<std::size_t>(component)];
  return name.empty() ? "component-less" : ShownValue(name);
}

std::string ShownFullCode(const std::string& full_code) {
  std::string shown;
  for (std::size_t at = 0;;) {
    const std::size_t slash = full_code.find('/', at);
    // After the last slash the count wraps to a huge number, which substr cuts to the rest:
    // "L01/T02" gives "L01", then "T02".
    shown += ShownValue(std::string_view(full_code).substr(at, slash - at));
    // Tested after appending, so a code without a slash is still shown.
    if (slash == std::string::npos) return shown;
    shown += '/';
    at = slash + 1;
  }
}
