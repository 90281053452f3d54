#pragma once

#include <algorithm>
#include <cstdint>

#include "model/combo_records.h"

// The working best list of one part of the fast search. It orders entries the way the ranking
// does, by one number per combination (FastLimits::Key): an entry goes in before the first entry
// with a greater key, so among equal keys the one offered first stays ahead, and when the list is
// full the last one falls off. Entries that stand for combinations found elsewhere earlier in
// the odometer order (Own false) only carry their key: they make the cuts of this part as tight
// as they would be in one sequential search, and are never handed on.
struct FoundEntry {
  std::uint64_t Key = 0;
  ComboScore Score;
  ChoiceVector Choice{};
  std::uint32_t Seq = 0;  // order in which this part found its own entries
  bool Own = false;
};

class FastList {
 public:
  explicit FastList(int capacity = 0) : capacity_(capacity) {}

  int Count() const { return count_; }
  bool Full() const { return count_ == capacity_; }
  const FoundEntry& operator[](int k) const { return entries_[k]; }
  // Whether an entry with this key, offered now, would take a place.
  bool Takes(std::uint64_t key) const {
    return count_ < capacity_ || (capacity_ > 0 && key < entries_[count_ - 1].Key);
  }

  // [I2]
  void Offer(const FoundEntry& entry) {
    if (!Takes(entry.Key)) return;
    int r = count_ < capacity_ ? count_++ : count_ - 1;
    while (r > 0 && entries_[r - 1].Key > entry.Key) {
      entries_[r] = entries_[r - 1];
      --r;
    }
    entries_[r] = entry;
  }

 private:
  int capacity_ = 0;
  int count_ = 0;
  FoundEntry entries_[MAX_REPORT];
};
