// The fast searcher's cuts: which later courses can still complete a prefix, and the bounds of
// the total break and of the longest break that decide whether a subtree can take a place.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "private/fast_searcher.h"
#include "private/row_scan.h"

namespace {

// What a batch of classes on a row is measured against (see FastSearcher::Beside).
struct RowSide {
  std::uint32_t From;  // the inner bits: b - From, taken unsigned, is below Width
  std::uint32_t Width;
  std::int32_t Last;
  std::int32_t AfterLast;
  std::int32_t AtFirst;
};

// The least gap a class beside the classes of a row that has some brings (see
// FastSearcher::Beside), from its figures: selects only, so that batches of it vectorise.
// `last`, `after_last` and `at_first` are the row's RowEnds.
inline std::int32_t BesideClasses(std::int32_t first, std::int32_t counted_before,
                                  std::int32_t counted_after, std::int32_t apart_before,
                                  std::int32_t apart_after, std::int32_t last,
                                  std::int32_t after_last, std::int32_t at_first) {
  const bool after = first > last;
  const std::int32_t way = after ? counted_before - after_last : at_first - counted_after;
  return std::min(way, after ? apart_before : apart_after);
}

// Adds to each slot's share that of its class in the batch of slots at `at` of a layer, on a
// row that has classes: a class lands in a gap exactly when it starts inside its row's classes,
// since it shares no column with them, and then every counted bit of it fills the gap;
// otherwise it brings its Beside figure. Every field is read whichever way a class lies and
// only selects follow, so that the compiler can do the batch in vector registers (inlined, so
// that it is built for each target of its caller).
[[gnu::always_inline]] inline void AddBatchShares(const FastRowClasses& x,
                                                  const int* __restrict apart_before,
                                                  const int* __restrict apart_after, int at,
                                                  const RowSide& side,
                                                  std::int32_t* __restrict share) {
  const int* __restrict first = x.First + at;
  const int* __restrict counted = x.Counted + at;
  const int* __restrict counted_before = x.CountedBefore + at;
  const int* __restrict counted_after = x.CountedAfter + at;
  const int* __restrict present = x.Present + at;
  apart_before += at;
  apart_after += at;
  for (int l = 0; l < ROW_CLASS_BATCH; ++l) {
    const bool inner = static_cast<std::uint32_t>(first[l]) - side.From < side.Width;
    const std::int32_t beside =
        BesideClasses(first[l], counted_before[l], counted_after[l], apart_before[l],
                      apart_after[l], side.Last, side.AfterLast, side.AtFirst);
    share[l] += present[l] & (inner ? -counted[l] : beside);
  }
}

}  // namespace

// [C6, C7] A later class lands in a gap exactly when it starts at an inner bit.
FastSearcher::InnerBits FastSearcher::InnerOf(const Node& n, std::uint8_t rows) const {
  InnerBits inner;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const bool gaps = ((rows >> d) & 1) && n.RowLast[d] > n.RowFirst[d];
    inner.From[d] = static_cast<std::uint32_t>(n.RowFirst[d] + 1);
    inner.Width[d] = gaps ? static_cast<std::uint32_t>(n.RowLast[d] - n.RowFirst[d] - 1) : 0;
  }
  return inner;
}

FastSearcher::RowEnds FastSearcher::EndsOf(const Node& n) const {
  RowEnds ends;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const bool empty = n.RowFirst[d] < 0;
    ends.Last[d] = n.RowLast[d];
    ends.AfterLast[d] = empty ? 0 : model_.CountedBefore(d, n.RowLast[d] + 1);
    ends.AtFirst[d] = empty ? 0 : model_.CountedBefore(d, n.RowFirst[d]);
    ends.EmptyGap[d] = empty ? model_.MinGap(d) : -1;
  }
  return ends;
}

// [C6]
std::int32_t FastSearcher::FillOfGaps(int depth, std::uint8_t rows, const InnerBits& inner) {
  const Node& n = nodes_[depth];
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (!((rows >> d) & 1)) continue;
    const FastRow& row = model_.Row(d);
    std::fill(union_.begin() + row.FirstWord, union_.begin() + row.FirstWord + row.WordCount, 0);
  }
  std::int32_t fill = 0;
  for (int j = depth + 1; j <= subjects_; ++j) {
    // Only the courses still possible with a class starting inside a row's classes fill.
    CourseSet kinds = 0;
    for (int d = 0; d < WEEK_DAYS; ++d) {
      if (inner.Width[d] != 0) kinds |= model_.StartingBetween(j, d, n.RowFirst[d], n.RowLast[d]);
    }
    std::int32_t most = 0;
    for (CourseSet a = kinds & n.Alive[j]; a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      // A class lands in a gap exactly when it starts inside its row's classes, since it
      // shares no column with them; then every counted bit of it fills the gap.
      const FastClass* x = model_.Classes(j, c);
      std::int32_t filled = 0;
      bool any_inner = false;  // a class without counted bits still splits a gap
      for (int k = 0; k < model_.Course(j, c).ClassCount; ++k) {
        const int d = x[k].Row;
        const bool in = static_cast<std::uint32_t>(x[k].First) - inner.From[d] < inner.Width[d];
        any_inner |= in;
        filled += in ? x[k].Counted : 0;
      }
      if (any_inner) AddToUnion(j, c);
      most = std::max(most, filled);
    }
    fill += most;
  }
  return fill;
}

// [C7]
std::int32_t FastSearcher::CourseShare(int depth, const RowEnds& ends, const InnerBits& inner,
                                       int j, int c) const {
  // A class lands in a gap exactly when it starts inside its row's classes, since it shares no
  // column with them, and then every counted bit of it fills the gap; otherwise it brings a
  // gap beside the row's classes.
  const FastClass* x = model_.Classes(j, c);
  const int* apart = model_.LaterApart(depth, j, c);
  std::int32_t share = 0;
  for (int k = 0; k < model_.Course(j, c).ClassCount; ++k) {
    const int d = x[k].Row;
    const bool in = static_cast<std::uint32_t>(x[k].First) - inner.From[d] < inner.Width[d];
    share += in ? -x[k].Counted : Beside(ends, x[k], apart + 2 * k);
  }
  return share;
}

// [C7]
std::int32_t FastSearcher::LeastShares(int depth, const RowEnds& ends, const InnerBits& inner,
                                       std::int32_t* least_share) {
  const Node& n = nodes_[depth];
  std::int32_t shares = 0;
  // Copies of a course add nothing, so only the first of each kind counts.
  for (int j = depth + 1; j <= subjects_; ++j) {
    const CourseSet counted = n.Alive[j] & model_.FirstOfKinds(j);
    // Where half the courses or more are still possible, the shares of all of them worked out
    // row by row without branches are quicker than those of the possible ones alone.
    const bool batches = 2 * std::popcount(counted) >= model_.CourseCount(j);
    if (batches) FigureShares(depth, j, ends, inner);
    std::int32_t least = INT32_MAX;
    std::int32_t most = 0;
    for (CourseSet a = counted; a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      if (!batches) share_[j][c] = CourseShare(depth, ends, inner, j, c);
      least = std::min(least, share_[j][c]);
      most = std::max(most, share_[j][c]);
    }
    if (least == INT32_MAX) least = 0;
    least_share[j] = least;
    most_share_[j] = most;
    shares += least;
  }
  return shares;
}

void FastSearcher::AddToUnion(int j, int c) {
  const FastWord* w = model_.Words(j, c);
  const int count = model_.Course(j, c).WordCount;
  for (int k = 0; k < count; ++k) union_[w[k].Index] |= w[k].Bits;
}

// [C7] The same shares as CourseShare's, a batch of courses at a time.
WITH_WIDE_VECTOR_CLONE void FastSearcher::FigureShares(int depth, int j, const RowEnds& ends,
                                                       const InnerBits& inner) {
  const int slots = model_.RowSlots(j);
  std::int32_t* share = share_[j];
  std::fill(share, share + slots, 0);
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const FastRowClasses x = model_.RowClasses(j, d);
    if (x.Layers == 0) continue;
    const std::int32_t empty_gap = ends.EmptyGap[d];  // the row is empty: no class inner
    if (empty_gap >= 0) {
      for (int e = 0; e < x.Layers * slots; ++e) share[e % slots] += x.Present[e] & empty_gap;
      continue;
    }
    const int* apart_before = model_.RowApartBefore(depth, j, d);
    const int* apart_after = model_.RowApartAfter(depth, j, d);
    const RowSide side{inner.From[d], inner.Width[d], ends.Last[d], ends.AfterLast[d],
                       ends.AtFirst[d]};
    for (int layer = 0; layer < x.Layers; ++layer) {
      for (int at = 0; at < slots; at += ROW_CLASS_BATCH) {
        AddBatchShares(x, apart_before, apart_after, layer * slots + at, side, share + at);
      }
    }
  }
}

// [C7]
std::int32_t FastSearcher::Beside(const RowEnds& ends, const FastClass& x, const int* apart) {
  // A class beside its row's classes leaves a gap to its neighbour on the side of those
  // classes: no shorter than the way to them, nor than the way to the nearest class of a later
  // subject or of another subject, whichever is farther; on a row without classes yet, no
  // shorter than the row's shortest gap.
  const int d = x.Row;
  const std::int32_t beside =
      BesideClasses(x.First, x.CountedBefore, x.CountedBefore + x.Counted, apart[0], apart[1],
                    ends.Last[d], ends.AfterLast[d], ends.AtFirst[d]);
  return ends.EmptyGap[d] >= 0 ? ends.EmptyGap[d] : beside;
}

// [C4]
bool FastSearcher::LongestCanFit(int depth) {
  // A gap longer than MaxBreak stays too long unless later classes land inside it: the empty
  // stretches left by every course still possible are a lower bound of the final gaps. Only
  // the prefix's own gaps that are too long can leave one.
  const Node& n = nodes_[depth];
  const std::int32_t too_long = limits_.TooLong;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (n.RowLongest[d] < too_long) continue;
    const std::uint64_t* cover = cover_.data() + model_.Row(d).FirstWord;
    const bool stays_too_long =
        FindGap(model_, d, cover, n.RowFirst[d], n.RowLast[d], [&](int gap, int end) {
          return model_.CountedBefore(d, end) - model_.CountedBefore(d, gap) >= too_long &&
                 !GapCanBeSplit(depth, d, gap, end, too_long);
        });
    if (stays_too_long) return false;
  }
  return true;
}

bool FastSearcher::KeepWithinDays(int depth, int day_limit, std::uint8_t forced) {
  if (day_limit < 0 || std::popcount(static_cast<unsigned>(forced)) < day_limit) return true;
  Node& n = nodes_[depth];
  for (int j = depth + 1; j <= subjects_; ++j) {
    const CourseSet within = n.Alive[j] & model_.WithinDays(j, forced);
    cuts_[3] += static_cast<std::uint64_t>(std::popcount(n.Alive[j] & ~within));
    n.Alive[j] = within;
    if (n.Alive[j] == 0) return Counted(3, false);
  }
  return true;
}

// [C4]
bool FastSearcher::GapCanBeSplit(int depth, int d, int from, int to, std::int32_t too_long) {
  // The gap's bits from..to-1 and the drawn bits on either side, first with every later
  // course, then with the courses still possible that have a class in it.
  const FastRow& row = model_.Row(d);
  const int first_word = (from - 1) >> 6;
  const int last_word = to >> 6;
  std::uint64_t merged[1024 / 64];
  std::vector<std::uint64_t> big;
  std::uint64_t* w = merged;
  if (row.WordCount > 16) {
    big.resize(static_cast<std::size_t>(row.WordCount));
    w = big.data();
  }
  const auto leaves_one_too_long = [&] {
    return FindGap(model_, d, w, from - 1, to, [&](int gap, int end) {
      return model_.CountedBefore(d, end) - model_.CountedBefore(d, gap) >= too_long;
    });
  };
  const std::uint64_t* cover = cover_.data() + row.FirstWord;
  const std::uint64_t* later = model_.SuffixUnion(depth) + row.FirstWord;
  for (int k = first_word; k <= last_word; ++k) w[k] = cover[k] | later[k];
  if (leaves_one_too_long()) return false;
  for (int k = first_word; k <= last_word; ++k) w[k] = cover[k];
  const Node& n = nodes_[depth];
  for (int j = depth + 1; j <= subjects_; ++j) {
    for (CourseSet a = n.Alive[j] & model_.StartingBetween(j, d, from - 1, to); a != 0;
         a &= a - 1) {
      const std::uint64_t* mask = model_.Mask(j, FirstCourse(a)) + row.FirstWord;
      for (int k = first_word; k <= last_word; ++k) w[k] |= mask[k];
    }
  }
  return !leaves_one_too_long();
}

// FIXME: the bound adds up each later subject's least share on its own, so on terms whose
// combinations have near-equal breaks (the hard profile in "Min. breaks" with a break limit of
// 90 to 200 minutes) it stays a few steps below the best subtrees' breaks at the first five or
// six subjects, and the hardest generated 10 x 40 term takes about 11 s on one core; a bound
// over the whole remaining week would cut there.
// [C7]
std::int32_t FastSearcher::GapsBound(int depth, int day_limit, std::int32_t shares) const {
  // The final total break is today's gaps, less the counted bits of the later classes that
  // land in them, plus a gap at least MinGap long beside every later class that lands outside
  // its row's classes, except the first class of a row that is empty now. A class's share
  // depends on its own course alone, so the least share of each later subject adds up.
  const Node& n = nodes_[depth];
  std::int32_t bound = n.TotalBreak + shares;
  // Rows that get their first class: as many as the day limit leaves, or every empty row.
  int gaps[WEEK_DAYS];
  int empty = 0;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (n.RowFirst[d] < 0) gaps[empty++] = model_.MinGap(d);
  }
  int opened = empty;
  if (model_.RowsWithinDays()) {
    opened = std::clamp(day_limit - (WEEK_DAYS - empty), 0, empty);
  }
  for (int k = 0; k < opened; ++k) {
    int* widest = gaps + k;
    for (int* g = gaps + k + 1; g < gaps + empty; ++g) {
      if (*g > *widest) widest = g;
    }
    std::swap(gaps[k], *widest);
    bound -= gaps[k];
  }
  return bound;
}

// [C8]
void FastSearcher::DropByShares(int depth, const PrefixBound& figures, std::int64_t last_break) {
  // Copies of a dropped course replay its entries, of which there are none.
  Node& n = nodes_[depth];
  for (int j = depth + 1; j <= subjects_; ++j) {
    const std::int64_t room = last_break - (figures.Bound - figures.LeastShare[j]);
    if (most_share_[j] < room) continue;
    // LeastShares worked out the share of every course still possible (of the others, what
    // share_ holds does not count). Every course is compared, without branches.
    CourseSet too_much = 0;
    for (int c = model_.CourseCount(j); c >= 1; --c) {
      too_much = (too_much << 1) | static_cast<std::uint64_t>(share_[j][c] >= room);
    }
    cuts_[8] +=
        static_cast<std::uint64_t>(std::popcount(n.Alive[j] & too_much & model_.FirstOfKinds(j)));
    n.Alive[j] &= ~(too_much & model_.FirstOfKinds(j));
  }
}

// [C10] The memo's question, from the gap bound's figures [C7].
bool FastSearcher::HopefulBeside(int depth, const PrefixBound& figures, int d, bool after,
                                 std::int32_t at_least) const {
  const Node& n = nodes_[depth];
  // Without the bound nothing is known to keep a completion out.
  if (figures.Bound == NO_BREAK_BOUND) return true;
  const std::int64_t last_break = figures.LastBreak;
  // The bits where such a class starts (after) or where the break after it ends (before): its
  // break, counted from `base`, is at least at_least and not too long.
  const int bits = model_.Row(d).BitCount;
  const int base = model_.CountedBefore(d, after ? n.RowLast[d] + 1 : n.RowFirst[d]);
  const auto beside_at = [&](int bit) {
    return after ? model_.CountedBefore(d, bit) - base : base - model_.CountedBefore(d, bit);
  };
  const auto first_bit = [&](int lo, int hi, auto&& holds) {  // holds is false, then true
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (holds(mid)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  int lo = 0;
  int hi = 0;  // the range lo..hi - 1
  if (after) {
    lo = first_bit(n.RowLast[d] + 1, bits, [&](int b) { return beside_at(b) >= at_least; });
    hi = first_bit(lo, bits, [&](int b) { return limits_.BreakTooLong(beside_at(b)); });
  } else {
    lo = first_bit(0, n.RowFirst[d], [&](int b) { return !limits_.BreakTooLong(beside_at(b)); });
    hi = first_bit(lo, n.RowFirst[d] + 1, [&](int b) { return beside_at(b) < at_least; });
  }
  if (lo >= hi) return false;
  // A completion whose class x is the first beside the row's classes has a total break of at
  // least the bound with its course's share instead of its subject's least, and with the
  // break beside x instead of what the bound counted for it (Beside).
  std::uint8_t rows = 0;
  for (int r = 0; r < WEEK_DAYS; ++r) {
    if (n.RowBreak[r] != 0) rows |= static_cast<std::uint8_t>(1u << r);
  }
  const InnerBits inner = InnerOf(n, rows);
  for (int j = depth + 1; j <= subjects_; ++j) {
    CourseSet kinds = n.Alive[j] & model_.FirstOfKinds(j);
    kinds &=
        after ? model_.StartingBetween(j, d, lo - 1, hi) : model_.EndingBetween(j, d, lo - 1, hi);
    for (CourseSet a = kinds; a != 0; a &= a - 1) {
      const int c = FirstCourse(a);
      const std::int64_t with_course =
          figures.Bound + CourseShare(depth, figures.Ends, inner, j, c) - figures.LeastShare[j];
      if (with_course >= last_break) continue;
      const FastClass* x = model_.Classes(j, c);
      const int* apart = model_.LaterApart(depth, j, c);
      for (int k = 0; k < model_.Course(j, c).ClassCount; ++k) {
        const int at = after ? x[k].First : x[k].Last + 1;
        if (x[k].Row != d || at < lo || at >= hi) continue;
        const std::int32_t beside = beside_at(at);
        if (with_course + (beside - Beside(figures.Ends, x[k], apart + 2 * k)) < last_break) {
          return true;
        }
      }
    }
  }
  return false;
}
