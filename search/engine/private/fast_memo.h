#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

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
// Two prefixes of one depth are equivalent when they draw the same bits where later courses
// draw (so the same later courses fit), count the same days and agree in all those: for every
// completion they then have the same days, the same
// acceptability and total breaks that differ by the difference of their own. A subtree searched
// once therefore holds among the entries it kept every completion that can take a place after
// an equivalent prefix whose total break is not lower: that one comes later in the odometer
// order with a key as high or higher.
class FastMemo {
 public:
  struct Record {
    std::int32_t TotalBreak = 0;  // of the prefix that was searched
    int Count = 0;                // its subtree's kept entries, best first
    const FoundEntry* Entries = nullptr;
  };

  // The prefix at a depth: its bits and days, and the figures of its rows.
  struct Prefix {
    const std::uint64_t* Cover = nullptr;
    std::uint8_t DayMask = 0;
    const std::int32_t* RowFirst = nullptr;  // -1 on an empty row
    const std::int32_t* RowLast = nullptr;
    const std::int32_t* RowLongest = nullptr;
  };

  FastMemo(const FastModel& model, int report, int max_break);

  // Works out the key of the prefix at `depth`; it stays the key of that depth until the next
  // call for it.
  void MakeKey(int depth, const Prefix& prefix);
  const std::vector<std::int32_t>& Key(int depth) const { return key_[depth]; }
  // The record stored under the current key of `depth`, if any.
  bool Find(int depth, Record& record) const;
  // Stores the entries the subtree of the current key of `depth` kept, unless a prefix with
  // a lower or equal total break is stored under it already or another key with the same hash
  // holds its place; a full table is emptied first and fills again.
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
  };
  bool Same(const Stored& stored, int depth) const;
  void FindReaches(int depth);

  const FastModel& model_;
  const int report_;
  const int max_break_;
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
  std::vector<std::int32_t> key_[MAX_SUBJECTS + 1];
  std::uint64_t hash_[MAX_SUBJECTS + 1] = {};
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::vector<Stored> stored_;
  std::vector<std::int32_t> keys_;
  std::vector<FoundEntry> entries_;
};
