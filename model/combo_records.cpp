/*
 * Marks best-list entries as unfilled through sentinel scores, leaving their choices as they were,
 * and sets the first combination a search tries.
 */
#include "model/combo_records.h"

void MakeEmpty(BestEntry& entry) {
  entry.Score = {NO_RESULT_BREAK, NO_RESULT_LONGEST, NO_RESULT_DAYS};
}

bool IsEmpty(const BestEntry& entry) { return entry.Score.TotalBreak == NO_RESULT_BREAK; }

void MakeEmpty(BestList& list) {
  for (int r = 1; r <= MAX_REPORT; ++r) MakeEmpty(list.Entries[r]);
}

void ResetChoices(ChoiceVector& choice) {
  for (int i = 1; i <= MAX_SUBJECTS; ++i) choice[static_cast<std::size_t>(i)] = 1;
}
