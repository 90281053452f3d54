#pragma once

#include <string>
#include <vector>

#include "model/limits.h"
#include "private/entry_form.h"

// The options editor's second page: the student's limits (model/limits.h), in the editor's
// style. Six rows of busy times (days, from, to), not before and not after, the free days, and
// the lunch rule (minutes within a window). A row left empty is no limit. Busy times beyond the
// six rows (only a data file or slotsmith-solve can give more) are kept as they are, and the
// page says so.
class LimitsPage {
 public:
  static constexpr int BUSY_ROWS = 6;

  // The cells hold `limits`.
  explicit LimitsPage(const StudentLimits& limits);

  EntryForm& Form() { return form_; }
  // The whole screen without the cells, and the help line about `cell`.
  void DrawScreen();
  void DrawHint(int cell);
  // What is wrong with the page as a whole (a row half filled, an end not after its start, a
  // lunch that does not fit its window) and the cell to edit, or "" when nothing is.
  std::string CheckAll(int& cell) const;
  // The limits the cells hold; only after CheckAll found nothing.
  StudentLimits Limits() const;

 private:
  std::string CheckCell(int cell) const;

  EntryForm form_;
  std::vector<BusyTime> beyond_rows_;  // kept as they are
};
