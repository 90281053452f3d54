#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/combo_records.h"
#include "private/fast_limits.h"
#include "search/fast_model.h"

// [C14] Chains: the later subjects, one course each, must chain the classes of every row that
// has chosen classes. In a combination the classes of a row follow each other with no break too
// long, so between its first chosen class and its last, and out to any later class beyond them,
// later subjects lead a chain of classes, each subject at most once (a course with one class on
// the row). The chains are sought in counted steps (a break is a difference of them) among the
// courses still possible, overlaps between later classes allowed and every row on its own; a
// subject with a course still possible that has more than one class on the row may take part
// any number of times. A row whose chosen classes no such chain links ends the subtree. A
// course goes when its class on the row cannot be in a chain: left of the chosen classes, the
// chains of the other subjects back from the last chosen class do not come near enough to it;
// right of them, those on from the first; between them, no set of the others reaches it with
// the rest reaching back to it from the last chosen class. A subject that every chain linking
// the chosen classes takes keeps only courses with a class between them.
class RowChains {
 public:
  // What the chains read of the schedule alone (below); made once and shared.
  struct Classes;
  // `classes`: those made by another RowChains of the same schedule, or none.
  RowChains(const FastModel& model, const FastLimits& limits,
            std::shared_ptr<const Classes> classes = nullptr);
  const std::shared_ptr<const Classes>& ClassesOf() const { return classes_; }

  struct Outcome {
    bool Cut = false;
    std::uint64_t Dropped = 0;
  };
  // Looks at each row of `rows` (bit d for row d), subjects 1..depth chosen as in `choice` and
  // alive[j] the courses still possible of each later subject j, dropping from alive.
  Outcome Close(const ChoiceVector& choice, int depth, CourseSet* alive, std::uint8_t rows);

 private:
  // A class in counted steps: the steps of its row before it, and before its end (negated and
  // swapped on the row read backwards); the course it belongs to.
  struct Span {
    std::int32_t From = 0;
    std::int32_t To = 0;
    int Course = 0;
  };
  // The row read one way: the classes every chain may take (the chosen ones and those of
  // subjects taking part freely) and per subject taking part once its classes, by start, with
  // the furthest end of one that starts near enough after each position from the start on
  // (Most, beyond them); where a chain starts (the first chosen class's end) and the end it
  // must reach (the last chosen class's).
  struct Side {
    std::vector<Span> Free;
    std::vector<Span> Spans[MAX_SUBJECTS];
    std::vector<std::int32_t> Furthest[MAX_SUBJECTS];
    std::int32_t Most[MAX_SUBJECTS] = {};
    std::int32_t Start = 0;
    std::int32_t Target = 0;
    // The furthest a chain reaches with each set of the subjects taking part, each once or not
    // at all; NONE where none.
    std::vector<std::int32_t> Best;
  };
  static constexpr unsigned NO_CHAIN = ~0u;
  static constexpr std::int32_t NONE = INT32_MIN;
  // Whether row d can be closed; drops from alive as above.
  bool CloseRow(const ChoiceVector& choice, int depth, CourseSet* alive, int d, Outcome& outcome);
  // Fills side.Best; the subjects (bit k for the k-th taking part) that every chain reaching
  // the target takes, or NO_CHAIN when none reaches it.
  unsigned Chains(Side& side, int taking);
  // The furthest end from `pos` on over the free classes.
  std::int32_t Extend(const Side& side, std::int32_t pos) const;
  // The furthest end of a class of the k-th subject taking part that starts near enough after
  // `pos`, or `pos`.
  std::int32_t Reach(const Side& side, int k, std::int32_t pos) const;
  void MakeReaches(Side& side, int k) const;
  static void Sort(std::vector<Span>& spans);

  const FastModel& model_;
  const FastLimits limits_;
  Side forward_;
  Side backward_;
  std::vector<std::int32_t> parts_;    // per set: the furthest its parts reach
  int subject_of_[MAX_SUBJECTS] = {};  // the subject of the k-th taking part
  std::shared_ptr<const Classes> classes_;
};

// Each subject's classes on each row, of the first courses of their kinds, by start, and read
// backwards; and its courses with more than one class on each row.
struct RowChains::Classes {
  std::vector<Span> ByStart[MAX_SUBJECTS + 1][WEEK_DAYS];
  std::vector<Span> ByEnd[MAX_SUBJECTS + 1][WEEK_DAYS];
  CourseSet Crowded[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
};
