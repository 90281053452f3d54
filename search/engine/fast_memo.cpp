#include "private/fast_memo.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "private/row_scan.h"

namespace {

// The bytes the memos of one search may hold in all, and the most and the fewest one memo
// holds: when a memo is full it starts afresh, so that it keeps the recent subtrees, which the
// odometer order meets again soonest.
constexpr std::size_t MOST_BYTES_IN_ALL = std::size_t{48} << 20;
constexpr std::size_t MOST_BYTES = std::size_t{32} << 20;
constexpr std::size_t FEWEST_BYTES = std::size_t{4} << 20;
// What an entry of the index costs besides the arena: its node and its bucket.
constexpr std::size_t INDEX_BYTES = 40;
// The prefixes a key keeps: the latest, since the odometer order meets their like soonest.
// Prefixes of one key differ in their ends and their own breaks, and one that a later prefix
// is compared with in vain may serve the next, so a key keeps many.
constexpr int MOST_PER_KEY = 128;
// Under a lunch rule a key holds the prefixes of every way of leaving lunch, since a prefix
// answers for another whose lunch lies within its own (FastLunchState::Within): it keeps more
// (hard-10x40-27 with lunch 30, a longest break of 150: 16.2 million nodes with 128, 9.0
// million with 512).
constexpr int MOST_PER_KEY_WITH_LUNCH = 512;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xbf58476d1ce4e5b9ull;
}

}  // namespace

std::int32_t FastMemo::Record::BreakOf(int k) const {
  std::int32_t total_break = 0;
  std::memcpy(&total_break, Entries + k * EntryBytes(Later), sizeof total_break);
  return total_break;
}

void FastMemo::Pack(const FoundEntry* entries, int count, int depth, int subjects,
                    std::vector<std::uint8_t>& out) {
  const int later = subjects - depth;
  out.resize(static_cast<std::size_t>(count * Record::EntryBytes(later)));
  std::uint8_t* at = out.data();
  for (int k = 0; k < count; ++k) {
    std::memcpy(at, &entries[k].Score.TotalBreak, 4);
    at[4] = entries[k].Score.DayCount;
    std::copy(entries[k].Choice.begin() + depth + 1, entries[k].Choice.begin() + subjects + 1,
              at + 5);
    at += Record::EntryBytes(later);
  }
}

FastMemo::Reaches::Reaches(const FastModel& model, const FastLimits& limits) {
  for (int depth = 0; depth <= model.SubjectCount(); ++depth) {
    const std::uint64_t* later = model.SuffixUnion(depth);
    for (int k = 0; k < model.WordCount(); ++k) {
      if (later[k] != 0) LaterWords[depth].push_back(k);
    }
    for (int d = 0; d < WEEK_DAYS; ++d) {
      const FastRow& row = model.Row(d);
      const std::uint64_t* u = later + row.FirstWord;
      const int first = NextSet(u, row.WordCount, 0, true);
      LaterFirst[depth][d] = first < row.BitCount ? first : -1;
      LaterLast[depth][d] = first < row.BitCount ? PreviousSet(u, row.BitCount) : -1;
      std::vector<int>& before = LaterBefore[depth][d];
      before.assign(static_cast<std::size_t>(row.BitCount) + 1, 0);
      for (int b = 0; b < row.BitCount; ++b) {
        before[static_cast<std::size_t>(b) + 1] =
            before[static_cast<std::size_t>(b)] + static_cast<int>((u[b / 64] >> (b % 64)) & 1);
      }
    }
    Find(model, limits, depth);
  }
}

void FastMemo::Reaches::Find(const FastModel& model, const FastLimits& limits, int depth) {
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const int bits = model.Row(d).BitCount;
    const std::vector<int>& starts = model.LaterStarts(depth, d);
    const std::vector<int>& ends = model.LaterEnds(depth, d);
    const auto too_long = [&](int from, int to) {
      return limits.BreakTooLong(model.CountedBefore(d, to) - model.CountedBefore(d, from));
    };
    std::vector<int>& after = TooFarAfter[depth][d];
    std::vector<int>& before = TooFarBefore[depth][d];
    after.assign(static_cast<std::size_t>(bits) + 1, bits);
    before.assign(static_cast<std::size_t>(bits) + 1, -1);
    // Breaks grow with the distance, so each answer is the edge of a sorted range.
    for (int b = 0; b <= bits; ++b) {
      const auto from = std::lower_bound(starts.begin(), starts.end(), b);
      const auto far =
          std::partition_point(from, starts.end(), [&](int t) { return !too_long(b, t); });
      if (far != starts.end()) after[static_cast<std::size_t>(b)] = *far;
      const auto to = std::lower_bound(ends.begin(), ends.end(), b);
      const auto near =
          std::partition_point(ends.begin(), to, [&](int e) { return too_long(e + 1, b); });
      if (near != ends.begin()) before[static_cast<std::size_t>(b)] = *(near - 1);
    }
  }
}

FastMemo::FastMemo(const FastModel& model, const FastLimits& limits,
                   std::shared_ptr<const Reaches> reaches, int tables)
    : model_(model),
      limits_(limits),
      reaches_(reaches ? std::move(reaches) : std::make_shared<const Reaches>(model, limits)),
      most_bytes_(std::clamp(MOST_BYTES_IN_ALL / static_cast<std::size_t>(std::max(tables, 1)),
                             FEWEST_BYTES, MOST_BYTES)),
      arena_(new std::uint8_t[most_bytes_]) {}

// [C10]
void FastMemo::MakeKey(int depth, const Prefix& prefix) {
  std::vector<std::int32_t>& key = key_[depth];
  key.clear();
  key.push_back(depth);
  key.push_back(prefix.DayMask);
  lunch_key_[depth] = prefix.Lunch;
  const std::uint64_t* cover = prefix.Cover;
  const std::uint64_t* later = model_.SuffixUnion(depth);
  for (const int k : reaches_->LaterWords[depth]) {
    const std::uint64_t shared = cover[k] & later[k];
    if (shared == 0) continue;
    key.push_back(k);
    key.push_back(static_cast<std::int32_t>(shared & 0xffffffffu));
    key.push_back(static_cast<std::int32_t>(shared >> 32));
  }
  // Per row which of its ends matter (its first bit if a later class can land before it, its
  // last bit if one can land after it), and the reach of the ends of each gap that is too long
  // and that a later class can split.
  for (int d = 0; d < WEEK_DAYS; ++d) {
    const int first = prefix.RowFirst[d];
    const int last = prefix.RowLast[d];
    const int later_first = reaches_->LaterFirst[depth][d];
    first_[depth][d] = last_[depth][d] = -1;
    if (first < 0 || later_first < 0) continue;
    if (later_first < first) first_[depth][d] = first;
    if (reaches_->LaterLast[depth][d] > last) last_[depth][d] = last;
    key.push_back(-2 - d);
    key.push_back((first_[depth][d] >= 0 ? 1 : 0) + (last_[depth][d] >= 0 ? 2 : 0));
    if (!limits_.BreakTooLong(prefix.RowLongest[d])) continue;
    const FastRow& row = model_.Row(d);
    const std::uint64_t* u = later + row.FirstWord;
    FindGap(model_, d, cover + row.FirstWord, first, last, [&](int gap, int end) {
      // A gap too long that later classes can split.
      if (limits_.BreakTooLong(model_.CountedBefore(d, end) - model_.CountedBefore(d, gap)) &&
          NextSet(u, row.WordCount, gap, true) < end) {
        key.push_back(reaches_->TooFarAfter[depth][d][static_cast<std::size_t>(gap)]);
        key.push_back(reaches_->TooFarBefore[depth][d][static_cast<std::size_t>(end)]);
      }
      return false;
    });
  }
  std::uint64_t h = 0;
  for (const std::int32_t v : key) h = Mix(h, static_cast<std::uint32_t>(v));
  hash_[depth] = h;
}

std::vector<std::int32_t> FastMemo::ExactKey(int depth) const {
  std::vector<std::int32_t> key = key_[depth];
  key.insert(key.end(), lunch_key_[depth].begin(), lunch_key_[depth].end());
  key.insert(key.end(), first_[depth], first_[depth] + WEEK_DAYS);
  key.insert(key.end(), last_[depth], last_[depth] + WEEK_DAYS);
  return key;
}

bool FastMemo::Same(std::uint32_t at, int depth) const {
  const std::vector<std::int32_t>& key = key_[depth];
  return HeadAt(at).KeyLength == key.size() && std::equal(key.begin(), key.end(), KeyAt(at));
}

bool FastMemo::LaterDrawBetween(int depth, int row, int from, int to) const {
  const std::vector<int>& before = reaches_->LaterBefore[depth][row];
  return before[static_cast<std::size_t>(to)] != before[static_cast<std::size_t>(from)];
}

// [C10]
std::int32_t FastMemo::StickingOut(const Head& stored, int depth, std::int32_t room,
                                   const HopefulBeside& hopeful) const {
  // A later class within reach of the current end but not of the stored one's leaves a break
  // of at least TooLong - sticking beside the current prefix's classes.
  const auto harmless = [&](std::int32_t sticking, bool after, int d) {
    const std::int32_t at_least = limits_.TooLong - sticking;
    std::int32_t& up_to = hopeful_up_to_[d][after ? 1 : 0];
    std::int32_t& from = hopeless_from_[d][after ? 1 : 0];
    if (at_least <= up_to) return false;
    if (at_least >= from) return true;
    if (hopeful(d, after, at_least)) {
      up_to = at_least;
      return false;
    }
    from = at_least;
    return true;
  };
  // The searcher's question is the dear part, so it comes last: after every row is known not
  // to rule the stored prefix out, and its break with what sticks out is not too high.
  struct Asked {
    int Row;
    bool After;
    std::int32_t Sticking;
  };
  Asked asked[2 * WEEK_DAYS];
  int asked_count = 0;
  std::int32_t out = 0;
  for (int d = 0; d < WEEK_DAYS; ++d) {
    // Before the first class: the stretch [from, to) between the two first bits.
    const int mine_first = first_[depth][d];
    const int its_first = stored.First[d];
    if (mine_first != its_first) {
      const int from = std::min(mine_first, its_first);
      const int to = std::max(mine_first, its_first);
      if (LaterDrawBetween(depth, d, from, to)) return -1;  // no later class in the stretch
      if (mine_first < its_first) {
        const std::vector<int>& reach = reaches_->TooFarBefore[depth][d];
        const std::int32_t sticking = model_.CountedBefore(d, to) - model_.CountedBefore(d, from);
        if (reach[static_cast<std::size_t>(from)] != reach[static_cast<std::size_t>(to)]) {
          asked[asked_count++] = {d, false, sticking};
        }
        out += sticking;
      }
    }
    // After the last class: the stretch (from, to] between the two last bits.
    const int mine_last = last_[depth][d];
    const int its_last = stored.Last[d];
    if (mine_last != its_last) {
      const int from = std::min(mine_last, its_last) + 1;
      const int to = std::max(mine_last, its_last) + 1;
      if (LaterDrawBetween(depth, d, from, to)) return -1;  // no later class in the stretch
      if (mine_last > its_last) {
        const std::vector<int>& reach = reaches_->TooFarAfter[depth][d];
        const std::int32_t sticking = model_.CountedBefore(d, to) - model_.CountedBefore(d, from);
        if (reach[static_cast<std::size_t>(from)] != reach[static_cast<std::size_t>(to)]) {
          asked[asked_count++] = {d, true, sticking};
        }
        out += sticking;
      }
    }
  }
  if (out > room) return -1;  // B's own break pays for what sticks out
  for (int k = 0; k < asked_count; ++k) {
    if (!harmless(asked[k].Sticking, asked[k].After, asked[k].Row)) return -1;
  }
  return out;
}

// [C10]
bool FastMemo::Find(int depth, std::int32_t total_break, const HopefulBeside& hopeful,
                    const LunchWithin& within, Record& record) {
  const auto found = index_.find(hash_[depth]);
  if (found == index_.end()) return false;
  std::fill(&hopeful_up_to_[0][0], &hopeful_up_to_[0][0] + 2 * WEEK_DAYS, INT32_MIN);
  std::fill(&hopeless_from_[0][0], &hopeless_from_[0][0] + 2 * WEEK_DAYS, INT32_MAX);
  // A chain holds the prefixes of one key (see Store).
  if (!Same(found->second, depth)) return false;
  std::uint32_t before = NONE;
  for (std::uint32_t at = found->second; at != NONE; before = at, at = HeadAt(at).Next) {
    Head& stored = HeadAt(at);
    // What sticks out only adds to the remembered prefix's break.
    if (total_break < stored.TotalBreak) continue;
    const std::int32_t* after_key = KeyAt(at) + stored.KeyLength;
    const int lunch_length = model_.HasLunch() ? *after_key : -1;
    if (lunch_length > 0 && !within(after_key + 1, lunch_length)) continue;
    const std::int32_t out = StickingOut(stored, depth, total_break - stored.TotalBreak, hopeful);
    if (out < 0) continue;
    record = {stored.TotalBreak + out, stored.Count, stored.Later,
              reinterpret_cast<const std::uint8_t*>(after_key + 1 + lunch_length)};
    // A prefix that served once is likely to serve the next ones too: it goes first.
    if (before != NONE) {
      HeadAt(before).Next = stored.Next;
      stored.Next = found->second;
      found->second = at;
    }
    return true;
  }
  return false;
}

void FastMemo::Clear() {
  index_.clear();
  used_ = 0;
}

void FastMemo::Store(int depth, std::int32_t total_break, const std::vector<FoundEntry>& kept,
                     const std::vector<std::int32_t>& lunch_runs) {
  const std::vector<std::int32_t>& key = key_[depth];
  const int later = model_.SubjectCount() - depth;
  const int count = static_cast<int>(std::min<std::size_t>(kept.size(), limits_.ListSize));
  const std::size_t ints = key.size() + (model_.HasLunch() ? 1 + lunch_runs.size() : 0);
  const std::size_t size = (sizeof(Head) + ints * sizeof(std::int32_t) +
                            static_cast<std::size_t>(count * Record::EntryBytes(later)) + 3) /
                           4 * 4;
  if (used_ + size + (index_.size() + 1) * INDEX_BYTES > most_bytes_) Clear();
  if (size + INDEX_BYTES > most_bytes_) return;
  // Another key with the same hash is not remembered, so that a lookup compares keys once.
  const auto at = static_cast<std::uint32_t>(used_);
  const auto [chain, added] = index_.try_emplace(hash_[depth], at);
  if (!added && !Same(chain->second, depth)) return;
  Head& fresh = HeadAt(at);
  fresh.TotalBreak = total_break;
  fresh.KeyLength = static_cast<std::uint16_t>(key.size());
  fresh.Count = static_cast<std::uint8_t>(count);
  fresh.Later = static_cast<std::uint8_t>(later);
  for (int d = 0; d < WEEK_DAYS; ++d) {
    fresh.First[d] = static_cast<std::int16_t>(first_[depth][d]);
    fresh.Last[d] = static_cast<std::int16_t>(last_[depth][d]);
  }
  std::int32_t* ints_at = reinterpret_cast<std::int32_t*>(arena_.get() + at + sizeof(Head));
  std::copy(key.begin(), key.end(), ints_at);
  if (model_.HasLunch()) {
    ints_at[key.size()] = static_cast<std::int32_t>(lunch_runs.size());
    std::copy(lunch_runs.begin(), lunch_runs.end(), ints_at + key.size() + 1);
  }
  packed_.clear();
  Pack(kept.data(), count, depth, model_.SubjectCount(), packed_);
  std::copy(packed_.begin(), packed_.end(),
            arena_.get() + at + sizeof(Head) + ints * sizeof(std::int32_t));
  fresh.Next = added ? NONE : chain->second;
  chain->second = at;
  used_ += size;
  // Only the latest prefixes of a hash stay in its chain.
  int kept_in_chain = 1;
  for (std::uint32_t k = fresh.Next; k != NONE; k = HeadAt(k).Next) {
    if (++kept_in_chain == (model_.HasLunch() ? MOST_PER_KEY_WITH_LUNCH : MOST_PER_KEY)) {
      HeadAt(k).Next = NONE;
      break;
    }
  }
}

std::size_t FastMemo::Bytes() const {
  return used_ + index_.size() * INDEX_BYTES;
}
