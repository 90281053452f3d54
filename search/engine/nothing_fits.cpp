/*
 * Puts into one sentence why a search found no combination. The size of the smallest clashing set
 * picks the wording: an empty set points to the search options, one subject to its own classes,
 * two to a shared moment or pairwise clashes, and more to the set as a whole.
 */
#include "search/nothing_fits.h"

#include <optional>
#include <vector>

#include "search/subject_conflicts.h"

namespace {

// The subject's name without its padding, in quotes.
std::string Quoted(const Schedule& s, int i) {
  return "\"" + std::string(WithoutPadding(s.Subjects[i].Name.Str())) + "\"";
}

// "A", "A and B", "A, B and C".
std::string NameList(const Schedule& s, const std::vector<int>& subjects) {
  std::string out;
  for (std::size_t p = 0; p < subjects.size(); ++p) {
    // With three names, p = 1 gets the comma and p = 2, the last, gets "and"; a single name gets
    // neither.
    if (p > 0) out += p + 1 == subjects.size() ? " and " : ", ";
    out += Quoted(s, subjects[p]);
  }
  return out;
}

}  // namespace

std::string WhyNothingFits(const Schedule& s, const SearchOptions& options) {
  const std::vector<int> set = SmallestClashingSet(s);
  if (set.empty()) {
    std::string out =
        "Every subject can be taken with the others without a clash, but no combination keeps "
        "to the options (a longest single break of at most " +
        std::to_string(options.MaxBreak) + " min";
    if (options.Mode == 1) {
      out += ", at most " + std::to_string(options.DayLimit) +
             (options.DayLimit == 1 ? " day" : " days");
    }
    return out + ").";
  }
  if (set.size() == 1) return "Every course of " + Quoted(s, set[0]) + " clashes with itself.";
  std::string out = NameList(s, set) + " cannot be taken together: ";
  if (set.size() > 2) return out + "no choice of their courses is free of clashes.";
  // Exactly two subjects are left here, the number SharedClassMoment compares.
  const std::optional<ClassMoment> moment = SharedClassMoment(s, set[0], set[1]);
  if (moment) {
    out += "every course of both has a class on " + std::string(DAY_NAMES_IN_FULL[moment->Day]) +
           " at " + TimeText(moment->Time);
  } else {
    out += "every course of " + Quoted(s, set[0]) + " clashes with every course of " +
           Quoted(s, set[1]);
  }
  // The shared moment is sought only among courses without a clash of their own, so "every course"
  // needs this qualification when either subject has a self-clashing one.
  if (HasSelfClashingCourse(s, set[0]) || HasSelfClashingCourse(s, set[1])) {
    out += " (courses that clash with themselves left aside)";
  }
  return out + ".";
}
