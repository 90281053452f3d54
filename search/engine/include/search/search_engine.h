#pragma once

#include <chrono>
#include <cstdint>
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
class SearchEngine {
 public:
  virtual ~SearchEngine() = default;

  // Works for about `slice` (at least one combination, unless all are done) and returns true
  // once every combination has been examined.
  virtual bool Run(std::chrono::microseconds slice) = 0;

  virtual std::uint64_t Examined() const = 0;
  virtual std::uint64_t Total() const = 0;
  virtual const BestList& Best() const = 0;
  bool Done() const { return Examined() == Total(); }
};

// The sequential search, literally: count days, rank, count the combination, step the odometer.
std::unique_ptr<SearchEngine> MakeReferenceEngine(const Schedule& schedule,
                                                  const SearchOptions& options);
