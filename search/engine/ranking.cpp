/*
 * Hands the candidate to the RankCandidate overload that takes an evaluator, supplying
 * EvaluateByIntervals on this schedule.
 */
#include "search/ranking.h"

#include "search/evaluation.h"

void RankCandidate(Candidate& candidate, BestList& list, const SearchOptions& options,
                   const Schedule& schedule) {
  RankCandidate(candidate, list, options,
                [&schedule](Candidate& c) { EvaluateByIntervals(schedule, c); });
}
