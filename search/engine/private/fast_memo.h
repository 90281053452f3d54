#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "private/fast_limits.h"
#include "private/fast_list.h"
#include "search/fast_model.h"

// Subtrees already searched, by what their prefix means for the later subjects. A row's break
// is the counted bits from its first to its last class less those of its classes, so a
// prefix's first bit on a row matters to the completions only when a later class can land
// before it, its last bit only when one can land after it, and its gaps only where they are
// longer than the longest break allowed and a later class can split them (a completion's gap
// inside a shorter one is shorter still; one that no later class can split makes every
// completion unacceptable). Of such a gap only the reach of its ends matters: which later
// classes could start near enough after its start, and which could end near enough before its
// end, to leave a break short enough; the break itself does not depend on where the gap lies.
//
// Two prefixes of one depth share a key when they draw the same bits where later courses draw
// (so the same later courses fit), count the same days, leave the same stretches for lunch and
// agree in those gaps and in which ends matter. Of two such prefixes A (searched) and B, B's
// completions are never better than A's with the same later choices when, on every side of a row
// that matters, either B's end lies inside A's, or it sticks out by a stretch that no later class
// draws on, that keeps the same later classes within reach, and whose counted bits, summed over the
// rows, B's own total break exceeds A's by at least (a completion's total break is the counted bits
// from each row's first to its last class less those of the classes, so B's can fall short of A's
// only by what B's rows stick out). B then comes later in the odometer order with keys as high or
// higher for every completion, so among the entries A's subtree kept are all of B's
// completions that can take a place. Where B's end sticks out and a later class is within
// reach of it but not of A's, that class leaves B a break almost too long beside its end: it
// does not matter when no completion of B with such a break can take a place.
class FastMemo {
 public:
  struct Record {
    // The prefix that was searched's own total break, plus what the current prefix's rows
    // stick out beyond its: the current prefix's completions have total breaks at least the
    // remembered ones' plus the current total break less this.
    std::int32_t TotalBreak = 0;
    int Count = 0;  // its subtree's kept entries, best first
    const FoundEntry* Entries = nullptr;
  };

  // The prefix at a depth: its bits and days, and the figures of its rows.
  struct Prefix {
    const std::uint64_t* Cover = nullptr;
    std::uint8_t DayMask = 0;
    const std::int32_t* RowFirst = nullptr;  // -1 on an empty row
    const std::int32_t* RowLast = nullptr;
    const std::int32_t* RowLongest = nullptr;
    // What the lunch rule keeps of the prefix (FastLunchState::AppendKey): part of the key, so
    // that equivalent prefixes keep it with the same later choices.
    const std::vector<std::int32_t>& Lunch;
  };

  // `tables`: how many memos the search keeps at once (one per thread), which share a budget
  // of remembered subtrees.
  FastMemo(const FastModel& model, const FastLimits& limits, int tables = 1);

  // Works out the key of the prefix at `depth` and the ends that matter; they stay those of
  // that depth until the next call for it.
  void MakeKey(int depth, const Prefix& prefix);
  // The key with the ends that matter: prefixes with the same one are equivalent.
  std::vector<std::int32_t> ExactKey(int depth) const;
  // Whether a completion of the current prefix that can still take a place has, on a row, a
  // later class first beside the prefix's classes (before its first class or after its last)
  // that leaves a break of at least `at_least` there. Asked only when a lookup needs it.
  using HopefulBeside = std::function<bool(int row, bool after, std::int32_t at_least)>;
  // A record stored under the current key of `depth` whose prefix the current one, with
  // `total_break` of its own, is never better than, if any.
  bool Find(int depth, std::int32_t total_break, const HopefulBeside& hopeful, Record& record);
  // Stores the entries the subtree of the current prefix of `depth` kept (a key keeps its
  // latest prefixes, 128 of them; a key whose hash another key already has is not kept); a
  // full table is emptied first and fills again.
  void Store(int depth, std::int32_t total_break, const std::vector<FoundEntry>& kept);
  // Bytes held, for the measurements.
  std::size_t Bytes() const;

 private:
  struct Stored {
    std::uint32_t KeyAt = 0;
    std::uint32_t KeyLength = 0;
    std::uint32_t EntriesAt = 0;
    int Count = 0;
    std::int32_t TotalBreak = 0;
    std::uint32_t Next = 0;         // the previous prefix stored under the same hash, or NONE
    std::int32_t First[WEEK_DAYS];  // the ends that matter; -1 where none does
    std::int32_t Last[WEEK_DAYS];
  };
  static constexpr std::uint32_t NONE = ~std::uint32_t{0};
  bool Same(const Stored& stored, int depth) const;
  // How far the current prefix of `depth` sticks out beyond the stored one, or -1 when its
  // completions could be better than the stored one's (see above) or it sticks out by more
  // than `room`, what the current prefix's own break exceeds the stored one's by.
  std::int32_t StickingOut(const Stored& stored, int depth, std::int32_t room,
                           const HopefulBeside& hopeful) const;
  bool LaterDrawBetween(int depth, int row, int from, int to) const;
  void FindReaches(int depth);

  const FastModel& model_;
  const FastLimits limits_;
  const std::size_t most_records_;
  // The words where later courses draw, per depth.
  std::vector<int> later_words_[MAX_SUBJECTS + 1];
  // Per depth and row, the first and last bit where later courses draw (-1: none).
  int later_first_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  int later_last_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  // Per depth and row, for each bit b: the first start at or after b of a later class that
  // would leave too long a break after b (BitCount: none), and the last end before b of one
  // that would leave too long a break before b (-1: none).
  std::vector<int> too_far_after_[MAX_SUBJECTS + 1][WEEK_DAYS];
  std::vector<int> too_far_before_[MAX_SUBJECTS + 1][WEEK_DAYS];
  // Per depth and row, the count of bits where later courses draw before each bit.
  std::vector<int> later_before_[MAX_SUBJECTS + 1][WEEK_DAYS];
  std::vector<std::int32_t> key_[MAX_SUBJECTS + 1];
  // HopefulBeside's answers in the current lookup, per row and side (before, after): true from
  // at_least 0 up to the first, false from the second on.
  mutable std::int32_t hopeful_up_to_[WEEK_DAYS][2] = {};
  mutable std::int32_t hopeless_from_[WEEK_DAYS][2] = {};
  std::int32_t first_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  std::int32_t last_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  std::uint64_t hash_[MAX_SUBJECTS + 1] = {};
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::vector<Stored> stored_;
  std::vector<std::int32_t> keys_;
  std::vector<FoundEntry> entries_;
};
