#pragma once

#include <cstdint>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "model/search_options.h"

// Decides whether the candidate earns a place in the best list and puts it there.
//
// The candidate's DayCount must be set (CountDays). It is compared with entries 1..ReportCount
// from the best downwards and takes the place of the first entry it beats; the entries below
// move down one place and the last one falls off. An entry is looked at only when it passes
// the gate of the mode (mode 0: the entry has at least as many days as the candidate; mode 1:
// the candidate has at most DayLimit days), and only then is the candidate evaluated, at most
// once per call, through `evaluate(candidate)`, which fills TotalBreak and LongestBreak. An
// overlap (TotalBreak < 0) or a longest break above MaxBreak keeps it out. Mode 0 orders by
// fewest days, then least total break; mode 1 by least total break alone. A candidate only
// equal to an entry does not beat it, so among equals the one found first stays ahead. Any
// other mode places nothing. A ReportCount above MAX_REPORT is taken as MAX_REPORT.
//
// A template so that every engine runs the same rule with its own evaluation inlined.
template <typename Evaluate>
void RankCandidate(Candidate& candidate, BestList& list, const SearchOptions& options,
                   Evaluate&& evaluate) {
  const int n = options.ReportCount < MAX_REPORT ? options.ReportCount : MAX_REPORT;
  const ComboScore& score = candidate.Score;
  bool evaluated = false;
  for (int r = 1; r <= n; ++r) {
    const ComboScore& entry = list.Entries[r].Score;
    const bool gate = (options.Mode == 0 && entry.DayCount >= score.DayCount) ||
                      (options.Mode == 1 && score.DayCount <= options.DayLimit);
    if (!gate) continue;
    if (!evaluated) {
      evaluate(candidate);
      evaluated = true;
    }
    if (score.TotalBreak < 0) continue;
    if (static_cast<std::int32_t>(options.MaxBreak) < 5 * score.LongestBreak) continue;
    const bool beats =
        options.Mode == 0
            ? entry.DayCount > score.DayCount ||
                  (entry.DayCount == score.DayCount && entry.TotalBreak > score.TotalBreak)
            : entry.TotalBreak > score.TotalBreak && score.DayCount <= options.DayLimit;
    if (!beats) continue;
    for (int k = n; k > r; --k) list.Entries[k] = list.Entries[k - 1];
    list.Entries[r].Score = score;
    list.Entries[r].Choice = candidate.Choice;
    // Once placed, the remaining entries are only skipped.
    return;
  }
}

// The same rule with the interval evaluation of the schedule.
void RankCandidate(Candidate& candidate, BestList& list, const SearchOptions& options,
                   const Schedule& schedule);
