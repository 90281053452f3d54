/*
 * Counts through course choices like an odometer: with course counts 2 and 3, a step at subject 2
 * turns (1, 3) into (2, 1).
 */
#include "search/enumeration.h"

std::int16_t NextCombination(ChoiceVector& choice, const Schedule& schedule, std::int16_t k) {
  // A carry out of subject 1 ends here.
  if (k < 1) return -1;
  std::uint8_t& digit = choice[static_cast<std::size_t>(k)];
  ++digit;
  if (digit <= schedule.Subjects[k].CourseCount) return 0;
  digit = 1;
  return NextCombination(choice, schedule, static_cast<std::int16_t>(k - 1));
}

std::uint64_t TotalCombinations(const Schedule& schedule) {
  std::uint64_t total = 1;
  for (int i = 1; i <= schedule.SubjectCount; ++i) total *= schedule.Subjects[i].CourseCount;
  return total;
}
