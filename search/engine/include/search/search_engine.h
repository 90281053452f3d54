#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "model/search_options.h"

// A search over every combination of one course per subject, run in slices so that the search
// screen can pulse, show progress and poll the keyboard in between. The combinations count as
// examined in odometer order (the last subject changes fastest): after any slice the examined
// ones are exactly the first Examined() of that order, and Best() is exactly the best list the
// sequential search holds after that many. The engine copies the schedule and the options; it
// needs at least one subject and a course in every subject.
//
// The schedule's limits (model/limits.h) hold in every engine: the courses they leave out are
// never searched, so the combinations are those of the kept courses, which Total() and
// Examined() count (none when the limits leave a subject without a course), and a combination
// that breaks the lunch rule is turned away like one whose classes overlap. Choices in Best()
// keep the courses' own numbers.
// How long one slice may run: until its time is up or its work is done, whichever comes
// first. The work is counted in steps: a combination for the reference engine, a search node
// entered or a combination evaluated for the fast one. A slice bounded by work alone, on one
// thread, ends at the same place on any machine; the tests rely on that.
struct SearchSlice {
  static constexpr std::uint64_t UNBOUNDED_STEPS = std::numeric_limits<std::uint64_t>::max();
  std::chrono::microseconds Time = std::chrono::microseconds::max();
  std::uint64_t Steps = UNBOUNDED_STEPS;

  // The moment the slice ends when it starts at `start`, the longest times included.
  std::chrono::steady_clock::time_point EndAfter(
      std::chrono::steady_clock::time_point start) const {
    using Clock = std::chrono::steady_clock;
    const auto room =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::time_point::max() - start);
    return Time >= room ? Clock::time_point::max()
                        : start + std::chrono::duration_cast<Clock::duration>(Time);
  }
};

class SearchEngine {
 public:
  virtual ~SearchEngine() = default;

  // Works within `slice` (at least one combination, unless all are done) and returns true
  // once every combination has been examined.
  virtual bool Run(const SearchSlice& slice) = 0;
  // Works for about `time`.
  bool Run(std::chrono::microseconds time) { return Run(SearchSlice{time}); }

  virtual std::uint64_t Examined() const = 0;
  virtual std::uint64_t Total() const = 0;
  virtual const BestList& Best() const = 0;
  bool Done() const { return Examined() == Total(); }
};

// The sequential search, literally: count days, rank, count the combination, step the odometer.
std::unique_ptr<SearchEngine> MakeReferenceEngine(const Schedule& schedule,
                                                  const SearchOptions& options);
