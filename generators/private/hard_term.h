#pragma once

#include "model/schedule.h"
#include "private/dice.h"

// A term made to leave the search's cuts nothing to cut. Every subject has windows of the day
// of its own, 8:00 onwards, five minutes apart from the next subject's, and all its courses
// lie in them, so no two courses of different subjects ever clash. Classes are short (20 to
// 30 minutes), start at any minute and meet on two of Monday, Wednesday and Friday at the same
// time, so nearly every combination has the same days and a subject has nearly as many time
// patterns as courses. Fills subjects 1..SubjectCount with the course counts already set.
void FillHardTerm(Dice& dice, Schedule& schedule);
