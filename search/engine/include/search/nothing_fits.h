#pragma once

#include <string>
#include <vector>

#include "model/schedule.h"
#include "model/search_options.h"

// Why the search found no combination at all, for the table of slotsmith-solve and the
// program's result screen. In this order:
// - the limits leave a subject without a course: the first such subject, and every limit that
//   leaves out one of its courses ("No course of Physics meets your limits: busy Tue
//   18:00-22:00, not before 9:00.");
// - some subjects cannot be taken together: the first smallest such set over the courses the
//   limits keep (SmallestClashingSet), for two of them also the moment that keeps them apart or
//   that every course of one clashes with every course of the other;
// - every set can be taken together, and no combination free of clashes leaves time for lunch
//   (Lunch), nor keeps to the options either (LunchAndOptionsEach);
// - some leave time for lunch and some keep to the options, but none does both
//   (LunchAndOptions);
// - otherwise the options keep every clash-free combination out (Options).
// With a lunch rule the kept courses are searched again twice to tell these apart: with the
// lunch rule and no options, and with the options and no lunch rule.
enum class NothingFitsReason {
  Limits,
  Clash,
  Lunch,
  LunchAndOptionsEach,
  LunchAndOptions,
  Options
};

struct NothingFits {
  NothingFitsReason Reason = NothingFitsReason::Options;
  // The subject the limits leave without a course, or the smallest set of subjects that cannot
  // be taken together (1-based, ascending); empty for the other reasons.
  std::vector<int> Subjects;
  std::string Text;  // one sentence in the schedule's Latin-1
};

NothingFits ExplainNothingFits(const Schedule& schedule, const SearchOptions& options);

// The sentence alone.
std::string WhyNothingFits(const Schedule& schedule, const SearchOptions& options);

// How slotsmith-solve's JSON names the reason: "limits", "clash", "lunch", "lunch and options
// each", "lunch and options", "options".
const char* ReasonName(NothingFitsReason reason);
