#include "private/fast_memo.h"

#include <algorithm>
#include <bit>

namespace {

// The most subtrees remembered at once, about 10 MB: when the table is full it starts
// afresh, so that it keeps the recent ones, which the odometer order meets again soonest.
constexpr std::size_t MOST_RECORDS = 100000;

// The last drawn bit of a row before `pos`, or -1.
int LastBefore(const std::uint64_t* w, int pos) {
  int k = pos >> 6;
  std::uint64_t x = (pos & 63) ? w[k] & ~(~std::uint64_t{0} << (pos & 63)) : 0;
  while (x == 0) {
    if (--k < 0) return -1;
    x = w[k];
  }
  return k * 64 + 63 - std::countl_zero(x);
}

// The first drawn bit of a row after `pos`, or -1.
int FirstAfter(const std::uint64_t* w, int words, int pos) {
  ++pos;
  int k = pos >> 6;
  if (k >= words) return -1;
  std::uint64_t x = w[k] & (~std::uint64_t{0} << (pos & 63));
  while (x == 0) {
    if (++k >= words) return -1;
    x = w[k];
  }
  return k * 64 + std::countr_zero(x);
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xbf58476d1ce4e5b9ull;
}

}  // namespace

FastMemo::FastMemo(const FastModel& model, int report, int max_break)
    : model_(model), report_(report), max_break_(max_break) {
  for (int depth = 0; depth <= model.SubjectCount(); ++depth) {
    const std::uint64_t* later = model.SuffixUnion(depth);
    for (int k = 0; k < model.WordCount(); ++k) {
      if (later[k] != 0) later_words_[depth].push_back(k);
    }
  }
}

bool FastMemo::GapsFit(int d, const Prefix& prefix) const {
  return 5 * prefix.RowLongest[d] <= max_break_;
}

void FastMemo::MakeKey(int depth, const Prefix& prefix) {
  std::vector<std::int32_t>& key = key_[depth];
  key.clear();
  key.push_back(depth);
  key.push_back(prefix.DayMask);
  const std::uint64_t* cover = prefix.Cover;
  const std::uint64_t* later = model_.SuffixUnion(depth);
  for (const int k : later_words_[depth]) {
    const std::uint64_t shared = cover[k] & later[k];
    if (shared == 0) continue;
    key.push_back(k);
    key.push_back(static_cast<std::int32_t>(shared & 0xffffffffu));
    key.push_back(static_cast<std::int32_t>(shared >> 32));
  }
  // Per row a mark, then its first and last bit or the neighbours of its stretches.
  std::uint8_t by_span = 0;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    if (!GapsFit(d, prefix)) continue;
    by_span |= static_cast<std::uint8_t>(1u << d);
    key.push_back(-2 - d);
    key.push_back(prefix.RowFirst[d]);
    key.push_back(prefix.RowLast[d]);
  }
  key.push_back(-10);
  for (const FastRun& run : model_.LaterRuns(depth)) {
    if ((by_span >> run.Row) & 1) continue;
    const FastRow& row = model_.Row(run.Row);
    const std::uint64_t* w = cover + row.FirstWord;
    key.push_back(LastBefore(w, run.First));
    key.push_back(FirstAfter(w, row.WordCount, run.Last));
  }
  std::uint64_t h = 0;
  for (const std::int32_t v : key) h = Mix(h, static_cast<std::uint32_t>(v));
  hash_[depth] = h;
}

bool FastMemo::Same(const Stored& stored, int depth) const {
  const std::vector<std::int32_t>& key = key_[depth];
  return stored.KeyLength == key.size() &&
         std::equal(key.begin(), key.end(), keys_.begin() + stored.KeyAt);
}

bool FastMemo::Find(int depth, Record& record) const {
  const auto found = index_.find(hash_[depth]);
  if (found == index_.end()) return false;
  const Stored& stored = stored_[found->second];
  if (!Same(stored, depth)) return false;
  record = {stored.TotalBreak, stored.Count, entries_.data() + stored.EntriesAt};
  return true;
}

void FastMemo::Store(int depth, std::int32_t total_break, const std::vector<FoundEntry>& kept) {
  const auto found = index_.find(hash_[depth]);
  Stored* stored = nullptr;
  if (found != index_.end()) {
    stored = &stored_[found->second];
    // Another key with the same hash keeps its place.
    if (!Same(*stored, depth) || stored->TotalBreak <= total_break) return;
  } else {
    if (stored_.size() >= MOST_RECORDS) {
      index_.clear();
      stored_.clear();
      keys_.clear();
      entries_.clear();
    }
    const std::vector<std::int32_t>& key = key_[depth];
    Stored fresh;
    fresh.KeyAt = static_cast<std::uint32_t>(keys_.size());
    fresh.KeyLength = static_cast<std::uint32_t>(key.size());
    keys_.insert(keys_.end(), key.begin(), key.end());
    index_.emplace(hash_[depth], static_cast<std::uint32_t>(stored_.size()));
    stored_.push_back(fresh);
    stored = &stored_.back();
  }
  // Most subtrees keep nothing; the others get their entries at the end of the pool, which a
  // record that is replaced leaves behind.
  const int count = static_cast<int>(std::min<std::size_t>(kept.size(), report_));
  if (count > stored->Count) stored->EntriesAt = static_cast<std::uint32_t>(entries_.size());
  if (count > stored->Count) entries_.resize(entries_.size() + static_cast<std::size_t>(count));
  stored->TotalBreak = total_break;
  stored->Count = count;
  std::copy(kept.begin(), kept.begin() + count, entries_.begin() + stored->EntriesAt);
}

std::size_t FastMemo::Bytes() const {
  return stored_.capacity() * sizeof(Stored) + keys_.capacity() * sizeof(std::int32_t) +
         entries_.capacity() * sizeof(FoundEntry) +
         index_.size() * (sizeof(std::uint64_t) + sizeof(std::uint32_t) + 2 * sizeof(void*));
}
