#pragma once

#include <cstdint>
#include <string>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "model/search_options.h"
#include "private/fast_limits.h"
#include "private/fast_list.h"
#include "search/fast_model.h"

// The checked build (the CMake option SLOTSMITH_CHECKED_ENGINE): the fast engine asserts its
// invariants and, wherever a subtree is small enough, holds every cut, bound, drop and replay
// against a literal search of that subtree with the interval evaluation of the schedule, which
// shares nothing with the fast model. A failed check prints what failed and where, and aborts.
// The numbers in the messages are those of search/README.md.
#if defined(SLOTSMITH_CHECKED_ENGINE)
inline constexpr bool CHECKED_ENGINE = true;
#else
inline constexpr bool CHECKED_ENGINE = false;
#endif

class FastChecks {
 public:
  FastChecks(const Schedule& schedule, const SearchOptions& options, const FastLimits& limits);

  // Subtrees of at most this many combinations are searched literally.
  static constexpr std::uint64_t MOST_LEAVES = 2048;
  static bool Small(std::uint64_t leaves) { return leaves <= MOST_LEAVES; }

  // One combination as the ranking sees it.
  struct Literal {
    ComboScore Score;
    bool Lunch = true;        // keeps the schedule's lunch rule, when it has one
    bool Acceptable = false;  // no overlap, no break too long, within the day limit, Lunch
    std::uint64_t Key = 0;
  };
  Literal Evaluate(const ChoiceVector& choice) const;

  // Calls f(choice, literal) for every combination that starts with subjects 1..depth of
  // `prefix` and whose courses of each later subject j lie in allowed[j] (every course where
  // allowed is nullptr), in odometer order.
  template <typename F>
  void ForEachCompletion(const ChoiceVector& prefix, int depth, const CourseSet* allowed,
                         F&& f) const {
    ChoiceVector choice = prefix;
    Walk(choice, depth + 1, allowed, f);
  }

  // The list `list` becomes when the combinations of that subtree are offered to it one by one
  // in order, as the sequential search offers them (`outside`: a key that nothing at or above
  // takes a place at).
  FastList Offered(FastList list, std::uint64_t outside, const ChoiceVector& prefix, int depth,
                   const CourseSet* allowed) const;

  // Whether two lists hold the same entries: keys, and the figures and choices of the own
  // ones; entries at or above `outside` are not compared.
  static bool SameList(const FastList& a, const FastList& b, std::uint64_t outside);
  static std::string ListText(const FastList& list);
  static std::string ChoiceText(const ChoiceVector& choice, int subjects);

  // The sequential search itself, moved on to any number of combinations, for schedules of at
  // most MOST_COMBINATIONS.
  static constexpr std::uint64_t MOST_COMBINATIONS = 400000;
  class LiteralSearch {
   public:
    explicit LiteralSearch(const FastChecks& checks);
    // The list after the first `count` combinations (never fewer than before).
    const FastList& ListAfter(std::uint64_t count);

   private:
    const FastChecks& checks_;
    FastList list_;
    ChoiceVector next_{};
    std::uint64_t done_ = 0;
  };
  std::uint64_t Combinations() const;

  int SubjectCount() const { return schedule_.SubjectCount; }
  const FastLimits& Limits() const { return limits_; }

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  template <typename F>
  void Walk(ChoiceVector& choice, int j, const CourseSet* allowed, F& f) const {
    if (j > schedule_.SubjectCount) {
      f(static_cast<const ChoiceVector&>(choice), Evaluate(choice));
      return;
    }
    for (int c = 1; c <= schedule_.Subjects[j].CourseCount; ++c) {
      if (allowed != nullptr && !Holds(allowed[j], c)) continue;
      choice[j] = static_cast<std::uint8_t>(c);
      Walk(choice, j + 1, allowed, f);
    }
  }

  const Schedule schedule_;
  const SearchOptions options_;
  const FastLimits limits_;
};
