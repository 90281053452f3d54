// The fast searcher's checks in the checked build (see FastChecks): its invariants at every node
// and, on subtrees small enough, every cut, drop, bound and replay held against a literal
// search. In other builds none of this is called.
#include <algorithm>
#include <sstream>

#include "private/fast_searcher.h"
#include "private/row_scan.h"

std::string FastSearcher::Where(int depth) const {
  std::ostringstream out;
  out << "prefix " << FastChecks::ChoiceText(choice_, depth) << " at depth " << depth << ", list:\n"
      << FastChecks::ListText(list_) << "outside " << OutsideLast();
  return out.str();
}

void FastSearcher::CheckEntered(int depth, const CourseSet* parent_alive) const {
  if (checks_ == nullptr) return;
  const Node& n = nodes_[depth];
  // I5: the cover holds exactly the chosen courses' bits.
  std::vector<std::uint64_t> cover(cover_.size(), 0);
  std::uint8_t days = 0;
  for (int j = 1; j <= depth; ++j) {
    const std::uint64_t* mask = model_.Mask(j, choice_[j]);
    for (std::size_t k = 0; k < cover.size(); ++k) cover[k] |= mask[k];
    days |= model_.Course(j, choice_[j]).DayMask;
  }
  if (cover != cover_ || days != n.DayMask) {
    checks_->Fail("I5: the cover is not the chosen courses' bits, " + Where(depth));
  }
  // I4: the row figures, worked out class by class, are those of the whole rows.
  std::int32_t total = 0;
  std::int32_t longest = 0;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const RowFigures f = ScanRow(model_, d, cover_.data() + model_.Row(d).FirstWord);
    if (f.First != n.RowFirst[d] || f.Last != n.RowLast[d] || f.Break != n.RowBreak[d] ||
        f.Longest != n.RowLongest[d]) {
      checks_->Fail("I4: the figures of row " + std::to_string(d) + " are wrong, " + Where(depth));
    }
    total += f.Break;
    longest = std::max(longest, f.Longest);
  }
  if (total != n.TotalBreak || longest != n.Longest) {
    checks_->Fail("I4: the node's total or longest break is wrong, " + Where(depth));
  }
  // C1, C12, I6: a course of a later subject that no longer fits meets a chosen one, or leaves
  // a day without lunch.
  for (int j = depth + 1; j <= subjects_; ++j) {
    for (CourseSet gone = parent_alive[j] & ~n.Alive[j]; gone != 0; gone &= gone - 1) {
      const int c = FirstCourse(gone);
      if (!FastChecks::Small(model_.LeavesBelow(depth) / model_.CourseCount(j))) continue;
      CourseSet allowed[MAX_SUBJECTS + 1];
      std::fill(allowed, allowed + MAX_SUBJECTS + 1, ~CourseSet{0});
      allowed[j] = CourseBit(c);
      checks_->ForEachCompletion(
          choice_, depth, allowed, [&](const ChoiceVector& x, const FastChecks::Literal& l) {
            if (l.Score.TotalBreak >= 0 && l.Lunch) {
              checks_->Fail("C1/C12: course " + std::to_string(c) + " of subject " +
                            std::to_string(j) + " no longer fits, but " +
                            FastChecks::ChoiceText(x, subjects_) +
                            " has no overlap and leaves lunch, " + Where(depth));
            }
          });
    }
  }
}

void FastSearcher::CheckConflict(int depth, const CourseSet* parent_alive) const {
  if (checks_ == nullptr || !FastChecks::Small(model_.LeavesBelow(depth))) return;
  // The courses the parent had dropped already were checked there.
  checks_->ForEachCompletion(
      choice_, depth, parent_alive, [&](const ChoiceVector& x, const FastChecks::Literal& l) {
        if (l.Score.TotalBreak >= 0 && l.Lunch) {
          checks_->Fail("C1/C12: the subtree ends, but " + FastChecks::ChoiceText(x, subjects_) +
                        " has no overlap and leaves lunch, " + Where(depth));
        }
      });
}

void FastSearcher::CheckNoPlace(int depth, const CourseSet* allowed, const char* what) const {
  const std::uint64_t outside = OutsideLast();
  checks_->ForEachCompletion(
      choice_, depth, allowed, [&](const ChoiceVector& x, const FastChecks::Literal& l) {
        if (l.Acceptable && l.Key < outside && list_.Takes(l.Key)) {
          checks_->Fail(std::string(what) + ", but " + FastChecks::ChoiceText(x, subjects_) +
                        " takes a place with a total break of " +
                        std::to_string(l.Score.TotalBreak) + " and " +
                        std::to_string(l.Score.DayCount) + " days, " + Where(depth));
        }
      });
}

std::optional<FastSearcher::PrefixBound> FastSearcher::CheckedCut(int depth) {
  CourseSet alive[MAX_SUBJECTS + 1];
  std::copy(nodes_[depth].Alive, nodes_[depth].Alive + MAX_SUBJECTS + 1, alive);
  checked_day_limit_ = -2;  // no bound made
  const std::optional<PrefixBound> figures = MakeCuts(depth);
  if (checks_ == nullptr || depth == subjects_ || !FastChecks::Small(model_.LeavesBelow(depth))) {
    return figures;
  }
  if (!figures) {
    CheckNoPlace(depth, alive, "C2-C7, C13, C14: the subtree was cut");
    return figures;
  }
  // C3, C8, C13, C14, I6: every course dropped.
  const Node& n = nodes_[depth];
  for (int j = depth + 1; j <= subjects_; ++j) {
    for (CourseSet gone = alive[j] & ~n.Alive[j]; gone != 0; gone &= gone - 1) {
      CourseSet allowed[MAX_SUBJECTS + 1];
      std::copy(alive, alive + MAX_SUBJECTS + 1, allowed);
      allowed[j] = CourseBit(FirstCourse(gone));
      const std::string what = "C3/C8/C13/C14: course " + std::to_string(FirstCourse(gone)) +
                               " of subject " + std::to_string(j) + " was dropped";
      CheckNoPlace(depth, allowed, what.c_str());
    }
  }
  // C7: the bound is a true lower bound of the completions it speaks of: of the courses still
  // possible before the shares dropped some, acceptable, within the days it was made with.
  if (figures->Bound != NO_BREAK_BOUND && checked_day_limit_ != -2) {
    checks_->ForEachCompletion(
        choice_, depth, checked_alive_, [&](const ChoiceVector& x, const FastChecks::Literal& l) {
          if (!l.Acceptable) return;
          if (checked_day_limit_ >= 0 && l.Score.DayCount > checked_day_limit_) return;
          if (l.Score.TotalBreak < figures->Bound) {
            checks_->Fail("C7: the bound " + std::to_string(figures->Bound) + " is above " +
                          FastChecks::ChoiceText(x, subjects_) + "'s total break of " +
                          std::to_string(l.Score.TotalBreak) + ", " + Where(depth));
          }
        });
  }
  return figures;
}

void FastSearcher::CheckOrder() const {
  if (checks_ == nullptr) return;
  // I2: keys never fall, and of two own entries with the same key the earlier combination
  // comes first.
  for (int k = 1; k < list_.Count(); ++k) {
    const FoundEntry& a = list_[k - 1];
    const FoundEntry& b = list_[k];
    const bool later_first =
        a.Key == b.Key && a.Own && b.Own &&
        std::lexicographical_compare(b.Choice.begin() + 1, b.Choice.begin() + subjects_ + 1,
                                     a.Choice.begin() + 1, a.Choice.begin() + subjects_ + 1);
    if (a.Key > b.Key || later_first) {
      checks_->Fail("I2: the list is out of order, " + Where(depth_));
    }
  }
}

void FastSearcher::CheckOffered(const FastList& before, std::uint64_t outside,
                                const ChoiceVector& prefix, int depth, const char* what) const {
  const FastList expected = checks_->Offered(before, outside, prefix, depth, nullptr);
  // The threads may have lowered the outside bound meanwhile: entries at or above it no longer
  // matter.
  const std::uint64_t now = std::min(outside, OutsideLast());
  if (!FastChecks::SameList(expected, list_, now)) {
    checks_->Fail(std::string(what) + " of " + FastChecks::ChoiceText(prefix, depth) +
                  " left the list\n" + FastChecks::ListText(list_) +
                  "where a literal search gives\n" + FastChecks::ListText(expected));
  }
}
