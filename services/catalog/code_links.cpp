#include "private/code_links.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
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
  // A lecture "A00" stands for its letters too, as its discussions are "A01", "A02".
  for (std::size_t p = 0; p < subject.Sections.size(); ++p) {
    if (subject.Sections[p].Component != parent) continue;
    const std::string_view code = codes[p];
    const std::size_t zeros = code.find_last_not_of('0');
    if (zeros == std::string_view::npos || zeros + 1 == code.size() || IsAsciiDigit(code[zeros])) {
      continue;
    }
    parent_codes.emplace(code.substr(0, zeros + 1), static_cast<int>(p));
  }
  std::vector<int> parents(subject.Sections.size(), -1);
  for (std::size_t i = 0; i < subject.Sections.size(); ++i) {
    if (subject.Sections[i].Component == parent) continue;
    const std::string_view code = codes[i];
    if (code.empty()) return std::nullopt;
    for (std::size_t length = code.size() - 1; length > 0 && parents[i] < 0; --length) {
      if (IsAsciiDigit(code[length - 1]) && IsAsciiDigit(code[length])) continue;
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

namespace {

// The codes a link names: its parts between commas, semicolons, slashes and blanks, as MatchKey.
std::vector<std::string> NamedCodes(const std::string& link) {
  std::vector<std::string> codes;
  std::string part;
  for (const char c : MatchKey(link) + ' ') {
    if (c == ',' || c == ';' || c == '/' || c == ' ') {
      if (!part.empty()) codes.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  return codes;
}

int Root(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    parent[static_cast<std::size_t>(i)] =
        parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    i = parent[static_cast<std::size_t>(i)];
  }
  return i;
}

}  // namespace

std::string LinkByReferences(CatalogueSubject& subject) {
  const std::size_t kinds = subject.Components.size();
  if (kinds < 2 || kinds > static_cast<std::size_t>(SLOT_COUNT)) return {};
  const std::size_t n = subject.Sections.size();
  if (std::none_of(subject.Sections.begin(), subject.Sections.end(),
                   [](const CatalogueSection& section) { return !section.Link.empty(); })) {
    return {};
  }
  std::unordered_map<std::string, std::vector<int>> by_code;
  for (std::size_t i = 0; i < n; ++i) {
    by_code[MatchKey(subject.Sections[i].Code)].push_back(static_cast<int>(i));
  }
  // Each section's neighbours: those it names and those that name it.
  std::vector<std::set<int>> named(n);
  std::vector<bool> involved(kinds, false);
  bool any = false;
  for (std::size_t i = 0; i < n; ++i) {
    const CatalogueSection& section = subject.Sections[i];
    if (section.Link.empty()) continue;
    any = true;
    const std::vector<std::string> codes = NamedCodes(section.Link);
    if (codes.empty()) return {};
    for (const std::string& code : codes) {
      bool found = false;
      const auto it = by_code.find(code);
      if (it != by_code.end()) {
        for (const int other : it->second) {
          const CatalogueSection& o = subject.Sections[static_cast<std::size_t>(other)];
          if (o.Component == section.Component) continue;
          found = true;
          named[i].insert(other);
          named[static_cast<std::size_t>(other)].insert(static_cast<int>(i));
          involved[static_cast<std::size_t>(o.Component)] = true;
        }
      }
      // A link that is not a section's code is a group's name: the links are groups.
      if (!found) return {};
    }
    involved[static_cast<std::size_t>(section.Component)] = true;
  }
  if (!any) return {};
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (const int other : named[i]) {
      const int a = Root(parent, static_cast<int>(i)), b = Root(parent, other);
      parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
  }
  // A group's members of each component, to tell whether each section names or is named by
  // all of those of a component it is linked to.
  std::unordered_map<long, int> members;  // by root * kinds + component
  for (std::size_t i = 0; i < n; ++i) {
    const auto key =
        static_cast<long>(Root(parent, static_cast<int>(i))) * static_cast<long>(kinds) +
        subject.Sections[i].Component;
    ++members[key];
  }
  std::string example, loose;
  for (std::size_t i = 0; i < n && loose.empty(); ++i) {
    std::vector<int> per_component(kinds, 0);
    for (const int other : named[i]) {
      ++per_component[static_cast<std::size_t>(
          subject.Sections[static_cast<std::size_t>(other)].Component)];
    }
    const long root = Root(parent, static_cast<int>(i));
    for (std::size_t k = 0; k < kinds; ++k) {
      if (per_component[k] == 0) continue;
      if (per_component[k] == members[root * static_cast<long>(kinds) + static_cast<long>(k)]) {
        continue;
      }
      for (std::size_t j = 0; j < n && loose.empty(); ++j) {
        if (subject.Sections[j].Component != static_cast<int>(k) ||
            Root(parent, static_cast<int>(j)) != root || named[i].count(static_cast<int>(j)) != 0)
          continue;
        loose = SectionLabel(subject, subject.Sections[i]) + " and " +
                SectionLabel(subject, subject.Sections[j]);
      }
      break;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    CatalogueSection& section = subject.Sections[i];
    if (!involved[static_cast<std::size_t>(section.Component)]) continue;
    if (example.empty() && !section.Link.empty()) {
      example = ShownValue(section.Code) + " names " + ShownValue(section.Link);
    }
    const CatalogueSection& root =
        subject.Sections[static_cast<std::size_t>(Root(parent, static_cast<int>(i)))];
    // A name no section code has: the group of that section (one of a section and a component
    // is one section).
    section.Link = root.Code + " " + subject.Components[static_cast<std::size_t>(root.Component)];
  }
  return SubjectLabel(subject) + ": its links name sections (" + example +
         "): sections go together when they name each other, directly or through others" +
         (loose.empty()
              ? ""
              : "; so sections that do not name each other go together too, such as " + loose);
}

std::string KindsByCodes(CatalogueSubject& subject) {
  if (subject.Components.size() != 1 || !subject.Components[0].empty()) return {};
  // The longer of two that begin alike first.
  static constexpr std::string_view KINDS[] = {"LECT", "DISC", "LEC", "LAB", "TUT", "PRA",
                                               "SEM",  "DIS",  "REC", "STU", "WRK"};
  std::vector<std::string> kinds;  // as the first code of each writes it
  std::vector<int> kind_of;
  for (const CatalogueSection& section : subject.Sections) {
    const std::string& code = section.Code;
    int found = -1;
    for (const std::string_view kind : KINDS) {
      if (code.size() <= kind.size()) continue;
      const std::string upper = LooseKey(code.substr(0, kind.size()));
      if (upper.size() != kind.size() || LooseKey(kind) != upper) continue;
      const char next = code[kind.size()];
      if (!(IsAsciiDigit(next) || next == ' ' || next == '-' || next == '_' || next == '/'))
        continue;
      const std::string key = LooseKey(kind);
      const auto it = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const std::string& k) { return LooseKey(k) == key; });
      found = static_cast<int>(it - kinds.begin());
      if (it == kinds.end()) kinds.push_back(code.substr(0, kind.size()));
      break;
    }
    if (found < 0) return {};
    kind_of.push_back(found);
  }
  if (kinds.size() < 2) return {};
  subject.Components = kinds;
  for (std::size_t i = 0; i < subject.Sections.size(); ++i)
    subject.Sections[i].Component = kind_of[i];
  std::string names;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ") + ShownValue(kinds[i]);
  }
  return SubjectLabel(subject) +
         ": there is no component column, but its section codes begin "
         "with their kinds (" +
         names + "): a course takes one section of each";
}
