#include "private/gap_drops.h"

#include <algorithm>
#include <bit>

#include "private/row_scan.h"

namespace {

// The most words of a row the checks read at once; rows of more are left alone.
constexpr int MOST_ROW_WORDS = 16;

}  // namespace

GapDrops::GapDrops(const FastModel& model, const FastLimits& limits)
    : model_(model),
      limits_(limits),
      words_(model.WordCount()),
      own_(static_cast<std::size_t>(MAX_SUBJECTS + 2) * words_, 0),
      after_(static_cast<std::size_t>(MAX_SUBJECTS + 2) * words_, 0),
      others_(static_cast<std::size_t>(words_), 0),
      before_(static_cast<std::size_t>(words_), 0) {}

void GapDrops::Unite(unsigned open, const CourseSet* alive) {
  const auto at = [this](std::vector<std::uint64_t>& v, int j) {
    return v.data() + static_cast<std::size_t>(j) * words_;
  };
  std::fill(at(after_, MAX_SUBJECTS + 1), at(after_, MAX_SUBJECTS + 1) + words_, 0);
  for (int j = MAX_SUBJECTS; j >= 1; --j) {
    std::uint64_t* u = at(own_, j);
    std::uint64_t* mine = at(after_, j);
    const std::uint64_t* next = at(after_, j + 1);
    if (!((open >> j) & 1)) {
      std::copy(next, next + words_, mine);
      continue;
    }
    std::fill(u, u + words_, 0);
    for (CourseSet a = alive[j]; a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      const FastWord* w = model_.Words(j, c);
      for (int k = 0; k < model_.Course(j, c).WordCount; ++k) u[w[k].Index] |= w[k].Bits;
    }
    for (int k = 0; k < words_; ++k) mine[k] = next[k] | u[k];
  }
}

bool GapDrops::ChosenGapsCanBeSplit(const std::uint64_t* cover) const {
  // [C4] with the courses still possible: after_[1] is the union of every open subject's.
  const std::uint64_t* all = after_.data() + words_;
  const std::int32_t too_long = limits_.TooLong;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const FastRow& row = model_.Row(d);
    if (row.WordCount == 0 || row.WordCount > MOST_ROW_WORDS) continue;
    const std::uint64_t* w = cover + row.FirstWord;
    int k = row.WordCount - 1;
    while (k >= 0 && w[k] == 0) --k;
    if (k < 0) continue;
    const int last = k * 64 + 63 - std::countl_zero(w[k]);
    const int first = NextSet(w, row.WordCount, 0, true);
    std::uint64_t merged[MOST_ROW_WORDS];
    for (int i = 0; i < row.WordCount; ++i) merged[i] = w[i] | all[row.FirstWord + i];
    const bool stays = FindGap(model_, d, w, first, last, [&](int gap, int end) {
      if (model_.CountedBefore(d, end) - model_.CountedBefore(d, gap) < too_long) return false;
      return FindGap(model_, d, merged, gap - 1, end, [&](int g, int e) {
        return model_.CountedBefore(d, e) - model_.CountedBefore(d, g) >= too_long;
      });
    });
    if (stays) return false;
  }
  return true;
}

bool GapDrops::LeavesTooLong(const std::uint64_t* cover, const std::uint64_t* others, int j, int c,
                             int k) const {
  const FastClass& x = model_.Classes(j, c)[k];
  const int d = x.Row;
  const FastRow& row = model_.Row(d);
  if (row.WordCount > MOST_ROW_WORDS) return false;
  // The chosen classes and x's own, and with them the other subjects' courses: x's classes end
  // the stretches beside them.
  const std::uint64_t* w = cover + row.FirstWord;
  const std::uint64_t* mask = model_.Mask(j, c) + row.FirstWord;
  std::uint64_t drawn[MOST_ROW_WORDS];
  std::uint64_t open[MOST_ROW_WORDS];
  for (int i = 0; i < row.WordCount; ++i) {
    drawn[i] = w[i] | mask[i];
    open[i] = others[row.FirstWord + i] | mask[i];
  }
  const std::int32_t too_long = limits_.TooLong;
  const auto counted = [&](int from, int to) {
    return model_.CountedBefore(d, to) - model_.CountedBefore(d, from);
  };
  const auto stays_too_long = [&](int from, int to) {  // the stretch from..to-1 of `open`
    return FindGap(model_, d, open, from - 1, to,
                   [&](int gap, int end) { return counted(gap, end) >= too_long; });
  };
  const int prev = PreviousSetOrNone(drawn, x.First);
  if (prev >= 0 && counted(prev + 1, x.First) >= too_long && stays_too_long(prev + 1, x.First)) {
    return true;
  }
  const int next = NextSet(drawn, row.WordCount, x.Last + 1, true);
  return next < row.BitCount && counted(x.Last + 1, next) >= too_long &&
         stays_too_long(x.Last + 1, next);
}

CourseSet GapDrops::GapsOnlyItSplits(const std::uint64_t* cover, const std::uint64_t* others, int j,
                                     int d, CourseSet kinds) const {
  // A gap of the chosen classes too long that the other subjects' courses cannot split: every
  // completion has a class of j in it that splits it with them, so the others go.
  const FastRow& row = model_.Row(d);
  const std::uint64_t* w = cover + row.FirstWord;
  const std::uint64_t* open = others + row.FirstWord;
  const std::int32_t too_long = limits_.TooLong;
  const auto counted = [&](int from, int to) {
    return model_.CountedBefore(d, to) - model_.CountedBefore(d, from);
  };
  int k = row.WordCount - 1;
  while (k >= 0 && w[k] == 0) --k;
  if (k < 0) return 0;
  const int last = k * 64 + 63 - std::countl_zero(w[k]);
  const int first = NextSet(w, row.WordCount, 0, true);
  CourseSet drop = 0;
  FindGap(model_, d, w, first, last, [&](int gap, int end) {
    if (counted(gap, end) < too_long) return false;
    const auto leaves_too_long = [&](const std::uint64_t* bits) {
      return FindGap(model_, d, bits, gap - 1, end,
                     [&](int g, int e) { return counted(g, e) >= too_long; });
    };
    if (!leaves_too_long(open)) return false;
    // Only a course with a class starting inside can reach into it.
    const CourseSet inside = model_.StartingBetween(j, d, gap - 1, end) & kinds;
    drop |= kinds & ~inside;
    for (CourseSet a = inside & ~drop; a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      const std::uint64_t* mask = model_.Mask(j, c) + row.FirstWord;
      std::uint64_t with[MOST_ROW_WORDS];
      for (int i = 0; i < row.WordCount; ++i) with[i] = open[i] | mask[i];
      if (leaves_too_long(with)) drop |= CourseBit(c);
    }
    return drop == kinds;
  });
  return drop;
}

CourseSet GapDrops::RowDrops(const std::uint64_t* cover, const std::uint64_t* others, int j,
                             int d) const {
  // Between two chosen classes (or a chosen class and the row's end) the row is a segment; a
  // class of x starting in it is too far from the chosen class before it once a long empty
  // stretch of `others` lies between them, and one ending in it once one follows before the
  // next chosen class. A class too long to fit there meets a chosen class and is gone already.
  const FastRow& row = model_.Row(d);
  const std::uint64_t* w = cover + row.FirstWord;
  const std::uint64_t* open = others + row.FirstWord;
  const std::int32_t too_long = limits_.TooLong;
  const auto counted_before = [&](int bit) { return model_.CountedBefore(d, bit); };
  // The first bit b in from..to with counted_before(b) >= at_least, or to + 1.
  const auto first_reaching = [&](int from, int to, std::int32_t at_least) {
    while (from <= to) {
      const int mid = from + (to - from) / 2;
      if (counted_before(mid) >= at_least) {
        to = mid - 1;
      } else {
        from = mid + 1;
      }
    }
    return from;
  };
  CourseSet drop = 0;
  int p = -1;  // the chosen class's last bit before the segment
  while (p < row.BitCount) {
    const int next_chosen = NextSet(w, row.WordCount, p + 1, true);
    const int q = std::min(next_chosen, row.BitCount);  // the chosen bit after it
    // The empty stretches of `others` inside p+1..q-1: the first and the last long one.
    int first_start = -1;
    int last_end = -1;
    FindGap(model_, d, open, p + 1 < q ? p + 1 : q, q, [&](int gap, int end) {
      if (gap >= q) return true;
      end = std::min(end, q);
      if (counted_before(end) - counted_before(gap) >= too_long) {
        if (first_start < 0) first_start = gap;
        last_end = end;
      }
      return false;
    });
    if (first_start >= 0) {
      if (p >= 0) {
        // Starts from the bit that ends a long enough stretch on: too far from p.
        const int from = first_reaching(first_start, q, counted_before(first_start) + too_long);
        if (from < q) drop |= model_.StartingBetween(j, d, from - 1, q);
      }
      if (q < row.BitCount) {
        // Ends up to the bit that begins a long enough stretch: too far from q.
        const int to = first_reaching(p + 1, last_end, counted_before(last_end) - too_long + 1) - 1;
        if (to > p) drop |= model_.EndingBetween(j, d, p + 1, to + 1);
      }
    }
    if (next_chosen >= row.BitCount) break;
    // Past the chosen class.
    p = NextSet(w, row.WordCount, next_chosen, false) - 1;
  }
  return drop;
}

void GapDrops::DropRound(const std::uint64_t* cover, unsigned open, CourseSet* alive,
                         Outcome& outcome) {
  Unite(open, alive);
  if (!ChosenGapsCanBeSplit(cover)) {
    outcome.Cut = 4;
    return;
  }
  std::fill(before_.begin(), before_.end(), 0);
  for (int j = 1; j <= MAX_SUBJECTS; ++j) {
    if (!((open >> j) & 1)) continue;
    const std::uint64_t* after = after_.data() + static_cast<std::size_t>(j + 1) * words_;
    for (int k = 0; k < words_; ++k) others_[k] = cover[k] | before_[k] | after[k];
    const CourseSet kinds = alive[j] & model_.FirstOfKinds(j);
    // Courses with more than one class on a row are taken one by one there (the index of
    // class starts cannot tell their classes apart).
    CourseSet crowded[WEEK_DAYS] = {};
    for (CourseSet a = kinds; a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      const std::uint8_t rows = model_.Course(j, c).CrowdedRows;
      for (int d = 0; d < WEEK_DAYS; ++d) {
        if ((rows >> d) & 1) crowded[d] |= CourseBit(c);
      }
    }
    CourseSet drop = 0;
    for (int d = 0; d < WEEK_DAYS; ++d) {
      const FastRow& row = model_.Row(d);
      if (row.WordCount == 0 || row.WordCount > MOST_ROW_WORDS) continue;
      const std::uint64_t* w = cover + row.FirstWord;
      bool chosen = false;
      for (int i = 0; i < row.WordCount && !chosen; ++i) chosen = w[i] != 0;
      if (chosen) {
        drop |= RowDrops(cover, others_.data(), j, d) & kinds & ~crowded[d];
        drop |= GapsOnlyItSplits(cover, others_.data(), j, d, kinds & ~drop);
      }
      for (CourseSet a = crowded[d] & ~drop; a != 0; a &= a - 1) {
        const int c = FirstCourse(a);
        const FastClass* x = model_.Classes(j, c);
        for (int k = 0; k < model_.Course(j, c).ClassCount; ++k) {
          if (x[k].Row == d && LeavesTooLong(cover, others_.data(), j, c, k)) {
            drop |= CourseBit(c);
            break;
          }
        }
      }
    }
    if (drop != 0) {
      outcome.Dropped += static_cast<std::uint64_t>(std::popcount(drop));
      alive[j] &= ~drop;
      if ((alive[j] & model_.FirstOfKinds(j)) == 0) {
        outcome.Cut = 13;
        return;
      }
    }
    const std::uint64_t* u = own_.data() + static_cast<std::size_t>(j) * words_;
    for (int k = 0; k < words_; ++k) before_[k] |= u[k];
  }
}

GapDrops::Outcome GapDrops::Drop(const std::uint64_t* cover, unsigned open, CourseSet* alive,
                                 int rounds) {
  Outcome outcome;
  for (int round = 0; round < rounds && outcome.Cut == 0; ++round) {
    const std::uint64_t before = outcome.Dropped;
    DropRound(cover, open, alive, outcome);
    if (outcome.Dropped == before) break;
  }
  return outcome;
}
