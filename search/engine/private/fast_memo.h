#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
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
// (so the same later courses fit), count the same days and agree in those gaps and in which ends
// matter. Under a lunch rule B may be answered from A only when every later choice that keeps
// lunch with B keeps it with A (FastLunchState::Within); the entries replayed are checked
// against B's lunch again. Of two such prefixes A (searched) and B, B's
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
  // What every memo of a search reads and none changes, made once for all the threads: per
  // depth, where later courses draw and how far their classes reach.
  struct Reaches {
    Reaches(const FastModel& model, const FastLimits& limits);
    // The words where later courses draw.
    std::vector<int> LaterWords[MAX_SUBJECTS + 1];
    // Per row, the first and last bit where later courses draw (-1: none).
    int LaterFirst[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
    int LaterLast[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
    // Per row, for each bit b: the first start at or after b of a later class that would
    // leave too long a break after b (BitCount: none), and the last end before b of one that
    // would leave too long a break before b (-1: none).
    std::vector<int> TooFarAfter[MAX_SUBJECTS + 1][WEEK_DAYS];
    std::vector<int> TooFarBefore[MAX_SUBJECTS + 1][WEEK_DAYS];
    // Per row, the count of bits where later courses draw before each bit.
    std::vector<int> LaterBefore[MAX_SUBJECTS + 1][WEEK_DAYS];

   private:
    void Find(const FastModel& model, const FastLimits& limits, int depth);
  };

  // The entries of a remembered subtree, best first, packed: of each, its total break, its
  // days and the choices of the subjects after the prefix.
  struct Record {
    // The prefix that was searched's own total break, plus what the current prefix's rows
    // stick out beyond its: the current prefix's completions have total breaks at least the
    // remembered ones' plus the current total break less this.
    std::int32_t TotalBreak = 0;
    int Count = 0;
    int Later = 0;  // the choices each entry holds
    const std::uint8_t* Entries = nullptr;

    static int EntryBytes(int later) { return 5 + later; }
    std::int32_t BreakOf(int k) const;
    std::uint8_t DaysOf(int k) const { return Entries[k * EntryBytes(Later) + 4]; }
    // The choices of subjects depth+1.. of entry k.
    const std::uint8_t* LaterOf(int k) const { return Entries + k * EntryBytes(Later) + 5; }
  };
  // Packs `count` entries for a Record of the prefix at `depth` into `out`.
  static void Pack(const FoundEntry* entries, int count, int depth, int subjects,
                   std::vector<std::uint8_t>& out);

  // The prefix at a depth: its bits and days, and the figures of its rows.
  struct Prefix {
    const std::uint64_t* Cover = nullptr;
    std::uint8_t DayMask = 0;
    const std::int32_t* RowFirst = nullptr;  // -1 on an empty row
    const std::int32_t* RowLast = nullptr;
    const std::int32_t* RowLongest = nullptr;
    // What the lunch rule keeps of the prefix (FastLunchState::AppendKey): part of the exact
    // key, so that prefixes with the same one keep it with the same later choices.
    const std::vector<std::int32_t>& Lunch;
  };

  // `tables`: how many memos the search keeps at once (one per thread), which share a budget
  // of bytes for the subtrees they remember.
  FastMemo(const FastModel& model, const FastLimits& limits, std::shared_ptr<const Reaches> reaches,
           int tables = 1);

  // Works out the key of the prefix at `depth` and the ends that matter; they stay those of
  // that depth until the next call for it.
  void MakeKey(int depth, const Prefix& prefix);
  // The key with the ends that matter: prefixes with the same one are equivalent.
  std::vector<std::int32_t> ExactKey(int depth) const;
  // Whether a completion of the current prefix that can still take a place has, on a row, a
  // later class first beside the prefix's classes (before its first class or after its last)
  // that leaves a break of at least `at_least` there. Asked only when a lookup needs it.
  using HopefulBeside = std::function<bool(int row, bool after, std::int32_t at_least)>;
  // Whether every later choice that keeps lunch with the current prefix keeps it with a stored
  // one whose lunch runs (FastLunchState::AppendRuns) are these.
  using LunchWithin = std::function<bool(const std::int32_t* runs, int length)>;
  // A record stored under the current key of `depth` whose prefix the current one, with
  // `total_break` of its own, is never better than, if any; it stays valid until the next
  // Store.
  bool Find(int depth, std::int32_t total_break, const HopefulBeside& hopeful,
            const LunchWithin& within, Record& record);
  // Stores the entries the subtree of the current prefix of `depth` kept, and the prefix's
  // lunch runs (a key keeps its latest prefixes, 128 of them or 512 under a lunch rule; a key
  // whose hash another key already has is not kept); a full table is emptied first and fills
  // again.
  void Store(int depth, std::int32_t total_break, const std::vector<FoundEntry>& kept,
             const std::vector<std::int32_t>& lunch_runs);
  // Bytes held, for the measurements.
  std::size_t Bytes() const;

 private:
  // A remembered prefix in the arena, followed by its key, under a lunch rule the length of its
  // lunch runs and the runs, and its packed entries.
  struct Head {
    std::uint32_t Next;  // the previous prefix stored under the same hash, or NONE
    std::int32_t TotalBreak;
    std::uint16_t KeyLength;
    std::uint8_t Count;
    std::uint8_t Later;
    std::int16_t First[WEEK_DAYS];  // the ends that matter; -1 where none does
    std::int16_t Last[WEEK_DAYS];
  };
  static constexpr std::uint32_t NONE = ~std::uint32_t{0};
  Head& HeadAt(std::uint32_t at) const { return *reinterpret_cast<Head*>(arena_.get() + at); }
  const std::int32_t* KeyAt(std::uint32_t at) const {
    return reinterpret_cast<const std::int32_t*>(arena_.get() + at + sizeof(Head));
  }
  bool Same(std::uint32_t at, int depth) const;
  // How far the current prefix of `depth` sticks out beyond the stored one, or -1 when its
  // completions could be better than the stored one's (see above) or it sticks out by more
  // than `room`, what the current prefix's own break exceeds the stored one's by.
  std::int32_t StickingOut(const Head& stored, int depth, std::int32_t room,
                           const HopefulBeside& hopeful) const;
  bool LaterDrawBetween(int depth, int row, int from, int to) const;
  void Clear();

  const FastModel& model_;
  const FastLimits limits_;
  const std::shared_ptr<const Reaches> reaches_;
  const std::size_t most_bytes_;
  std::vector<std::int32_t> key_[MAX_SUBJECTS + 1];
  std::vector<std::int32_t> lunch_key_[MAX_SUBJECTS + 1];  // the exact key's lunch part
  // HopefulBeside's answers in the current lookup, per row and side (before, after): true from
  // at_least 0 up to the first, false from the second on.
  mutable std::int32_t hopeful_up_to_[WEEK_DAYS][2] = {};
  mutable std::int32_t hopeless_from_[WEEK_DAYS][2] = {};
  std::int32_t first_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  std::int32_t last_[MAX_SUBJECTS + 1][WEEK_DAYS] = {};
  std::uint64_t hash_[MAX_SUBJECTS + 1] = {};
  // The latest prefix stored under each hash, and the remembered prefixes one after the other;
  // pages of the arena are only touched as it fills.
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::unique_ptr<std::uint8_t[]> arena_;
  std::size_t used_ = 0;
  std::vector<std::uint8_t> packed_;  // scratch of Store
};
