#pragma once

#include <cstdint>

#include "model/combo_records.h"
#include "model/schedule.h"

// Steps the choice vector to the next combination like an odometer, the last subject
// changing fastest: subject K moves on by one course, and when it passes its CourseCount it
// goes back to 1 and subject K - 1 moves on. Returns 0 when there is a next combination and
// -1 when every combination has been tried; then every element 1..K is back at 1.
std::int16_t NextCombination(ChoiceVector& choice, const Schedule& schedule, std::int16_t k);

// The product of the CourseCount of subjects 1..SubjectCount (1 for no subject, 0 when a
// subject has no course). 40 to the power 10 fits.
std::uint64_t TotalCombinations(const Schedule& schedule);
