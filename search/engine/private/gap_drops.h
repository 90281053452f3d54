#pragma once

#include <cstdint>
#include <vector>

#include "private/fast_limits.h"
#include "search/fast_model.h"

// [C13] The later courses that would leave a break too long that nothing can split. A course
// x of subject j with a class beside which the row, drawn with the chosen classes, x's own and
// those of every course still possible of the other open subjects, has an empty stretch of a
// too long break between the class and the nearest chosen class (or another class of x): in a
// combination with x that stretch lies inside one gap, which is longer still, so no such
// combination is acceptable. The same for a gap of the chosen classes alone that the courses
// still possible of all the open subjects together leave too long (C4), and the courses of a
// subject that leave a gap of the chosen classes too long that the other subjects cannot split.
// The union may split a gap with two courses of one subject: C14 (row_chains.h) takes one
// course a subject.
class GapDrops {
 public:
  GapDrops(const FastModel& model, const FastLimits& limits);

  // What Drop did: the courses it dropped, and the cut that ends the subtree, if any: 4 when a
  // gap of the chosen classes stays too long, 13 when a subject has no first course of its
  // kind left.
  struct Outcome {
    int Cut = 0;
    std::uint64_t Dropped = 0;
  };
  // Drops those courses from alive[j] of the subjects in `open` (bit j for subject j), again
  // while any go, at most `rounds` times, given the chosen classes' bits `cover`.
  Outcome Drop(const std::uint64_t* cover, unsigned open, CourseSet* alive, int rounds);

 private:
  // The union of alive[j] for each subject in `open`, and of those after it.
  void Unite(unsigned open, const CourseSet* alive);
  bool ChosenGapsCanBeSplit(const std::uint64_t* cover) const;
  void DropRound(const std::uint64_t* cover, unsigned open, CourseSet* alive, Outcome& outcome);
  // The first courses of their kind of subject j with one class on row d (a row with chosen
  // classes) that leave such a stretch.
  CourseSet RowDrops(const std::uint64_t* cover, const std::uint64_t* others, int j, int d) const;
  // The first courses of their kind among `kinds` of subject j that leave a gap of the chosen
  // classes on row d too long, where the other subjects' courses cannot split it either.
  CourseSet GapsOnlyItSplits(const std::uint64_t* cover, const std::uint64_t* others, int j, int d,
                             CourseSet kinds) const;
  // Whether class k of course c of subject j leaves such a stretch, with `others` the chosen
  // classes and the other subjects' courses.
  bool LeavesTooLong(const std::uint64_t* cover, const std::uint64_t* others, int j, int c,
                     int k) const;

  const FastModel& model_;
  const FastLimits limits_;
  const int words_;
  std::vector<std::uint64_t> own_;    // per subject
  std::vector<std::uint64_t> after_;  // per subject: its own and the later subjects'
  std::vector<std::uint64_t> others_;
  std::vector<std::uint64_t> before_;
};
