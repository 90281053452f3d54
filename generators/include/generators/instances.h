#pragma once

#include <cstdint>
#include <string>

#include "model/schedule.h"

// Schedules for measuring the search, deterministic by seed.
//
// Realistic: what a university timetable offers. Each subject has a pool of time patterns
// (Monday/Wednesday/Friday 50 minutes on the hour, Tuesday/Thursday 75 minutes on the
// 90-minute grid, once-weekly seminars of 110 or 170 minutes, lectures with a lab in a special
// slot), and its sections draw from that pool, so that about two in three sections have times
// of their own and the others repeat an earlier section's times; some sections touch (one
// ends when the next begins).
// Dense: every section crowds into Monday to Wednesday 9:00..13:00, so most combinations
// overlap. Sparse: one or two short meetings a week spread over 8:00..21:00, so most
// combinations fit and many days stay free.
// Hard: made to leave the search's cuts nothing to cut: every subject in windows of the day of
// its own (so no two subjects clash), short classes at any minute on two of Monday, Wednesday
// and Friday (so nearly every combination has the same days), nearly every course with times
// of its own, and breaks that differ little between combinations.
// Short: short classes (15 to 50 minutes) meeting two to four times a week at any time of
// 8:00..20:00 on any of the seven days, some of them in the special slots, every course with
// times of its own: with a small longest break allowed, nearly every gap must be filled.
enum class InstanceProfile { Realistic, Dense, Sparse, Hard, Short };

Schedule MakeInstance(InstanceProfile profile, int subjects, int courses, std::uint32_t seed);

const char* ProfileName(InstanceProfile profile);
