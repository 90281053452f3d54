#include "private/code_links.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "encoding/latin1.h"
#include "model/week.h"
#include "private/catalog_text.h"
#include "private/section_names.h"

namespace {

// Codes longer than this are no registrar's section codes: their links are not looked for
// (which also bounds the work to a few lookups a section).
constexpr std::size_t LONGEST_LINKING_CODE = 24;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// For each section the index of the section of component `parent` whose code it begins with,
// the longest such, cut where a number does not go on ("001A" after "001", "A01" after "A",
// "L1-B" after "L1", not "10" after "1"); -1 for those of `parent` itself. Nothing when a
// section of another component begins with none.
std::optional<std::vector<int>> Parents(const CatalogueSubject& subject,
                                        const std::vector<std::string>& codes, int parent) {
  std::unordered_map<std::string_view, int> parent_codes;
  for (std::size_t p = 0; p < subject.Sections.size(); ++p) {
    if (subject.Sections[p].Component == parent)
      parent_codes.emplace(codes[p], static_cast<int>(p));
  }
  std::vector<int> parents(subject.Sections.size(), -1);
  for (std::size_t i = 0; i < subject.Sections.size(); ++i) {
    if (subject.Sections[i].Component == parent) continue;
    const std::string_view code = codes[i];
    if (code.empty()) return std::nullopt;
    for (std::size_t length = code.size() - 1; length > 0 && parents[i] < 0; --length) {
      if (IsDigit(code[length - 1]) && IsDigit(code[length])) continue;
      const auto found = parent_codes.find(code.substr(0, length));
      if (found != parent_codes.end()) parents[i] = found->second;
    }
    if (parents[i] < 0) return std::nullopt;
  }
  return parents;
}

}  // namespace

std::string LinkByCodes(CatalogueSubject& subject) {
  // A subject of more components than a course has slots gives no course in any case.
  const std::size_t kinds = subject.Components.size();
  if (kinds < 2 || kinds > static_cast<std::size_t>(SLOT_COUNT)) return {};
  std::vector<std::string> codes;
  for (const CatalogueSection& section : subject.Sections) {
    if (!section.Link.empty()) return {};
    codes.push_back(MatchKey(section.Code));
    if (codes.back().size() > LONGEST_LINKING_CODE) return {};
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
