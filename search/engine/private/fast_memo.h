#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "private/fast_list.h"
#include "search/fast_model.h"

// Subtrees already searched, by what their prefix means for the later subjects. Two prefixes
// of one depth are equivalent when they draw the same bits where later courses draw (so the
// same later courses fit), count the same days, and have the same last drawn bit before and
// first drawn bit after every stretch where later courses draw (so every later class meets the
// same neighbours). For every completion the two then have the same days and the same gaps
// around the later classes; only the gaps no later class can reach differ, by the difference
// of the prefixes' own total breaks. A subtree searched once (so its gaps out of reach were
// within the longest break allowed) therefore holds among the entries it kept every
// completion that can take a place after an equivalent prefix whose total break is not lower:
// it comes later in the odometer order with a key as high or higher.
class FastMemo {
 public:
  struct Record {
    std::int32_t TotalBreak = 0;  // of the prefix that was searched
    int Count = 0;                // its subtree's kept entries, best first
    const FoundEntry* Entries = nullptr;
  };

  FastMemo(const FastModel& model, int report);

  // Works out the key of the prefix at `depth`, drawn in `cover`, with `day_mask`; it stays
  // the key of that depth until the next call for it.
  void MakeKey(int depth, const std::uint64_t* cover, std::uint8_t day_mask);
  // The record stored under the current key of `depth`, if any.
  bool Find(int depth, Record& record) const;
  // Stores the entries the subtree of the current key of `depth` kept, unless a prefix with
  // a lower or equal total break is stored under it already, or the table is full.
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

  const FastModel& model_;
  const int report_;
  // The words where later courses draw, per depth.
  std::vector<int> later_words_[MAX_SUBJECTS + 1];
  std::vector<std::int32_t> key_[MAX_SUBJECTS + 1];
  std::uint64_t hash_[MAX_SUBJECTS + 1] = {};
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::vector<Stored> stored_;
  std::vector<std::int32_t> keys_;
  std::vector<FoundEntry> entries_;
};
