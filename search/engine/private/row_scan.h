#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "search/fast_model.h"

// Reading the rows of a bit set of the fast model: the bits of a stretch, the next and the
// previous drawn bit, and the figures of a row's classes.

// The bits of word k of a row that lie in first..last.
inline std::uint64_t Between(int k, int first, int last) {
  const int lo = k * 64;
  const int hi = lo + 63;
  if (last < lo || first > hi) return 0;
  std::uint64_t m = ~std::uint64_t{0};
  if (first > lo) m &= ~std::uint64_t{0} << (first - lo);
  if (last < hi) m &= ~std::uint64_t{0} >> (hi - last);
  return m;
}

inline int NextSet(const std::uint64_t* w, int n, int pos, bool want_set) {
  int k = pos >> 6;
  if (k >= n) return n * 64;
  std::uint64_t x = (want_set ? w[k] : ~w[k]) & (~std::uint64_t{0} << (pos & 63));
  while (x == 0) {
    if (++k >= n) return n * 64;
    x = want_set ? w[k] : ~w[k];
  }
  return k * 64 + std::countr_zero(x);
}

// The last set bit before `pos`; there is one.
inline int PreviousSet(const std::uint64_t* w, int pos) {
  int k = pos >> 6;
  std::uint64_t x = (pos & 63) ? w[k] & ~(~std::uint64_t{0} << (pos & 63)) : 0;
  while (x == 0) x = w[--k];
  return k * 64 + 63 - std::countl_zero(x);
}

// The last set bit before `pos`, or -1.
inline int PreviousSetOrNone(const std::uint64_t* w, int pos) {
  int k = pos >> 6;
  std::uint64_t x = (pos & 63) ? w[k] & ~(~std::uint64_t{0} << (pos & 63)) : 0;
  while (x == 0) {
    if (--k < 0) return -1;
    x = w[k];
  }
  return k * 64 + 63 - std::countl_zero(x);
}

// Calls found(gap, end) for each empty stretch gap..end-1 of a row's bits `w` between its
// drawn bits `first` and `last`, in order, and stops at the first for which it returns true;
// whether one did.
template <typename Found>
inline bool FindGap(const FastModel& model, int day, const std::uint64_t* w, int first, int last,
                    Found&& found) {
  const int n = model.Row(day).WordCount;
  int pos = first;
  while (true) {
    const int gap = NextSet(w, n, pos, false);
    if (gap > last) return false;
    pos = NextSet(w, n, gap, true);
    if (found(gap, pos)) return true;
  }
}

struct RowFigures {
  std::int32_t First = -1;
  std::int32_t Last = -1;
  std::int32_t Break = 0;
  std::int32_t Longest = 0;
};

// The classes of one row: its first and last drawn bit and the breaks between, read off the
// bits the way the raster's rows are read.
inline RowFigures ScanRow(const FastModel& model, int day, const std::uint64_t* w) {
  RowFigures f;
  const int n = model.Row(day).WordCount;
  int k = n - 1;
  while (k >= 0 && w[k] == 0) --k;
  if (k < 0) return f;
  f.Last = k * 64 + 63 - std::countl_zero(w[k]);
  f.First = NextSet(w, n, 0, true);
  FindGap(model, day, w, f.First, f.Last, [&](int gap, int end) {
    const std::int32_t steps = model.CountedBefore(day, end) - model.CountedBefore(day, gap);
    f.Break += steps;
    f.Longest = std::max(f.Longest, steps);
    return false;
  });
  return f;
}

// The figures of row d after class x joins classes with figures f, the class being drawn in
// `cover` or not; false when the row must be read again: the longest gap may be the one the
// class splits.
// [I4]
inline bool AddClass(const FastModel& model, const std::uint64_t* cover, int d, const FastClass& x,
                     RowFigures& f) {
  auto steps = [&](int from, int to) {  // counted bits of from..to-1
    return model.CountedBefore(d, to) - model.CountedBefore(d, from);
  };
  if (f.First < 0) {
    f = {x.First, x.Last, 0, 0};
    return true;
  }
  if (x.Last < f.First || x.First > f.Last) {
    const std::int32_t gap =
        x.Last < f.First ? steps(x.Last + 1, f.First) : steps(f.Last + 1, x.First);
    f.Break += gap;
    f.Longest = std::max(f.Longest, gap);
    f.First = std::min(f.First, x.First);
    f.Last = std::max(f.Last, x.Last);
    return true;
  }
  const std::uint64_t* w = cover + model.Row(d).FirstWord;
  const int before = PreviousSet(w, x.First);
  const int after = NextSet(w, model.Row(d).WordCount, x.Last + 1, true);
  const std::int32_t gap = steps(before + 1, after);
  if (gap >= f.Longest) return false;
  f.Break += steps(before + 1, x.First) + steps(x.Last + 1, after) - gap;
  return true;
}
