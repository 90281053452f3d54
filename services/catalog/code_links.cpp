#include "private/code_links.h"

#include <optional>
#include <vector>

#include "encoding/latin1.h"
#include "private/catalog_text.h"
#include "private/section_names.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether `code` is `parent` followed by more, cut where a number does not go on (case
// ignored): "001A" after "001", "A01" after "A", "L1-B" after "L1"; not "10" after "1".
bool Extends(const std::string& code, const std::string& parent) {
  if (parent.empty() || code.size() <= parent.size() || !code.starts_with(parent)) return false;
  return !(IsDigit(parent.back()) && IsDigit(code[parent.size()]));
}

// For each section the index of the section of component `parent` whose code it extends the
// most (-1 for those of `parent` itself), or nothing when a section of another component
// extends none.
std::optional<std::vector<int>> Parents(const CatalogueSubject& subject,
                                        const std::vector<std::string>& codes, int parent) {
  std::vector<int> parents(subject.Sections.size(), -1);
  for (std::size_t i = 0; i < subject.Sections.size(); ++i) {
    if (subject.Sections[i].Component == parent) continue;
    for (std::size_t p = 0; p < subject.Sections.size(); ++p) {
      if (subject.Sections[p].Component != parent || !Extends(codes[i], codes[p])) continue;
      const int best = parents[i];
      if (best < 0 || codes[p].size() > codes[static_cast<std::size_t>(best)].size()) {
        parents[i] = static_cast<int>(p);
      }
    }
    if (parents[i] < 0) return std::nullopt;
  }
  return parents;
}

}  // namespace

std::string LinkByCodes(CatalogueSubject& subject) {
  if (subject.Components.size() < 2) return {};
  std::vector<std::string> codes;
  for (const CatalogueSection& section : subject.Sections) {
    if (!section.Link.empty()) return {};
    codes.push_back(MatchKey(section.Code));
  }
  for (std::size_t k = 0; k < subject.Components.size(); ++k) {
    const int kind = static_cast<int>(k);
    int sections = 0;
    for (const CatalogueSection& section : subject.Sections) sections += section.Component == kind;
    // With one section of it, every other section goes with that one anyway.
    if (sections < 2) continue;
    const std::optional<std::vector<int>> parents = Parents(subject, codes, kind);
    if (!parents) continue;
    std::string example, others;
    for (std::size_t other = 0; other < subject.Components.size(); ++other) {
      if (other == k) continue;
      others += (others.empty() ? "" : " or ") + ComponentName(subject, static_cast<int>(other));
    }
    for (std::size_t i = 0; i < subject.Sections.size(); ++i) {
      CatalogueSection& section = subject.Sections[i];
      const int p = (*parents)[i];
      section.Link = p < 0 ? section.Code : subject.Sections[static_cast<std::size_t>(p)].Code;
      if (p >= 0 && example.empty()) {
        example = ShownValue(section.Code) + " with " + ShownValue(section.Link);
      }
    }
    const std::string name = ComponentName(subject, kind);
    return SubjectLabel(subject) + ": its sections have no links, but the code of each " + others +
           " section begins with a " + name + " section's code (" + example +
           "): each goes with that " + name + " section only";
  }
  return {};
}
