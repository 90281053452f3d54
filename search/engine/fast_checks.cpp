/*
 * Scores combinations one by one with the plain evaluation functions, as a yardstick for the fast
 * searcher's results. Evaluate judges one whole combination. Offered and LiteralSearch feed the
 * acceptable ones into a FastList, the first for the completions of a prefix, the second for a
 * growing count of combinations from the start. SameList compares such a list with the searcher's,
 * and Fail ends the process on a mismatch.
 */
#include "private/fast_checks.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "search/evaluation.h"
#include "search/limits_check.h"

FastChecks::FastChecks(const Schedule& schedule, const SearchOptions& options,
                       const FastLimits& limits)
    : schedule_(schedule), options_(options), limits_(limits) {}

FastChecks::Literal FastChecks::Evaluate(const ChoiceVector& choice) const {
  Candidate candidate;
  candidate.Choice = choice;
  CountDays(schedule_, candidate);
  EvaluateByIntervals(schedule_, candidate);
  Literal literal;
  literal.Score = candidate.Score;
  const ComboScore& s = candidate.Score;
  literal.Lunch = !schedule_.Limits.Lunch ||
                  KeepsLunch(*schedule_.Limits.Lunch, schedule_, choice, schedule_.SubjectCount);
  // A negative total break marks a combination that can't be used, and a negative DayLimit means
  // no limit on days.
  literal.Acceptable = s.TotalBreak >= 0 && !limits_.BreakTooLong(s.LongestBreak) &&
                       (limits_.DayLimit < 0 || s.DayCount <= limits_.DayLimit) && literal.Lunch;
  // Key is worked out for acceptable combinations only, so test Acceptable before reading it.
  if (literal.Acceptable) literal.Key = limits_.Key(s.DayCount, s.TotalBreak);
  return literal;
}

// The list is taken by value, so the caller's copy stays as it was before the subtree.
FastList FastChecks::Offered(FastList list, std::uint64_t outside, const ChoiceVector& prefix,
                             int depth, const CourseSet* allowed) const {
  ForEachCompletion(prefix, depth, allowed, [&](const ChoiceVector& choice, const Literal& x) {
    if (!x.Acceptable || x.Key >= outside || !list.Takes(x.Key)) return;
    list.Offer({x.Key, x.Score, choice, 0, true});
  });
  return list;
}

// Counting stops at the first key not below outside, so both lists must be in key order. With
// outside 50, keys 10, 30, 50 and 10, 30, 70 match: two entries count in each.
bool FastChecks::SameList(const FastList& a, const FastList& b, std::uint64_t outside) {
  const auto counted = [outside](const FastList& l) {
    int n = 0;
    while (n < l.Count() && l[n].Key < outside) ++n;
    return n;
  };
  const int n = counted(a);
  if (n != counted(b)) return false;
  for (int k = 0; k < n; ++k) {
    const FoundEntry& x = a[k];
    const FoundEntry& y = b[k];
    if (x.Key != y.Key || x.Own != y.Own) return false;
    // Entries that are not Own are compared by key alone.
    if (x.Own &&
        (x.Score.TotalBreak != y.Score.TotalBreak || x.Score.LongestBreak != y.Score.LongestBreak ||
         x.Score.DayCount != y.Score.DayCount || x.Choice != y.Choice)) {
      return false;
    }
  }
  return true;
}

std::string FastChecks::ChoiceText(const ChoiceVector& choice, int subjects) {
  std::ostringstream out;
  out << "[";
  for (int i = 1; i <= subjects; ++i) out << int{choice[i]} << (i < subjects ? "," : "");
  out << "]";
  return out.str();
}

std::string FastChecks::ListText(const FastList& list) {
  std::ostringstream out;
  for (int k = 0; k < list.Count(); ++k) {
    const FoundEntry& e = list[k];
    // The key's upper and lower 32 bits are printed apart: 0x300000005 gives 3/5.
    out << "  " << (e.Key >> 32) << "/" << (e.Key & 0xffffffffu);
    if (e.Own) out << " " << ChoiceText(e.Choice, MAX_SUBJECTS);
    out << "\n";
  }
  return out.str();
}

std::uint64_t FastChecks::Combinations() const {
  std::uint64_t n = 1;
  for (int i = 1; i <= schedule_.SubjectCount; ++i) n *= schedule_.Subjects[i].CourseCount;
  return n;
}

FastChecks::LiteralSearch::LiteralSearch(const FastChecks& checks)
    : checks_(checks), list_(checks.limits_.ListSize) {
  ResetChoices(next_);
}

// Progress is kept between calls, so counts must not fall: a smaller one returns the list already
// further on.
const FastList& FastChecks::LiteralSearch::ListAfter(std::uint64_t count) {
  const Schedule& s = checks_.schedule_;
  for (; done_ < count; ++done_) {
    const Literal x = checks_.Evaluate(next_);
    if (x.Acceptable && list_.Takes(x.Key)) list_.Offer({x.Key, x.Score, next_, 0, true});
    // Steps like an odometer, last subject fastest: with 2 and 3 courses, [1,3] becomes [2,1].
    // After [2,3] it wraps to [1,1], so a count above Combinations() would offer entries twice.
    for (int i = s.SubjectCount; i >= 1; --i) {
      if (next_[i] < s.Subjects[i].CourseCount) {
        ++next_[i];
        break;
      }
      next_[i] = 1;
    }
  }
  return list_;
}

void FastChecks::Fail(const std::string& what) const {
  std::fprintf(stderr, "fast engine check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}
