#pragma once

#include <optional>
#include <vector>

#include "model/schedule.h"

// Why no combination fits: the subjects that cannot be taken together.
//
// Two classes clash as the search sees them: on the same day, their column runs (evaluation.h)
// share a column. A set of subjects can be taken together when one course of each can be
// chosen so that no two classes of the chosen courses clash, a course's own classes included.
// The schedule needs at least one subject; a subject without courses cannot be taken at all.

// A smallest set of subjects (1-based, ascending) that cannot be taken together; among the
// smallest ones the first in subject order (the lowest numbers, compared from the first). Empty
// when all the subjects can be taken together: then whatever keeps every combination out of
// the best list, it is the search options (the longest break, the day limit), not a clash.
std::vector<int> SmallestClashingSet(const Schedule& schedule);

// A moment at which every course of a set of subjects has a class: Day 0..6 and the time it
// stands for (an encoded TimeOfDay, H x 100 + MM).
struct ClassMoment {
  int Day = 0;
  TimeOfDay Time = 0;
};

// The earliest moment (Monday first, then by time) at which every course of both subjects
// that has no clash of its own has a class, if there is one. Such a moment alone keeps the
// two apart.
std::optional<ClassMoment> SharedClassMoment(const Schedule& schedule, int first, int second);

// Whether some course of the subject clashes with itself (two of its own classes share a
// column), so that no combination can hold it.
bool HasSelfClashingCourse(const Schedule& schedule, int subject);
