#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "model/search_options.h"
#include "private/solve_calendar.h"

// What slotsmith-solve says about a schedule and about the result of its search. Texts are
// UTF-8 (the schedule's names and codes are Latin-1 and are converted).

// The first subject without any course, or 0 when every subject has one: such a schedule
// has no combination to search.
int SubjectWithoutCourses(const Schedule& schedule);

// One line for every slot that the checks before the program's search would send to
// correction: a start not before its finish, a special slot with an end within the weekday
// slot of its own day or around it (touching ends included), and a class whose encoded length
// reaches `wrong_length_hours` x 100.
std::vector<std::string> CourseWarnings(const Schedule& schedule, int wrong_length_hours);

// The readable table: for each place its three figures and the subject and course code of
// every subject of the combination. When nothing fits, a closing sentence says why: the
// subjects that cannot be taken together (for two of them, the moment that keeps them apart or
// that every course of one clashes with every course of the other), or that the options keep
// every clash-free combination out.
std::string ResultTable(const Schedule& schedule, const SearchOptions& options, std::uint64_t total,
                        const BestList& best);

// One JSON object, on one line:
// {"total": 24, "best": [{"position": 1, "empty": false, "total_break": 2,
//  "longest_break": 2, "days": 3, "choice": [1, 4, 2]}, {"position": 2, "empty": true}]}
// When nothing fits, "cannot_combine": [i, j, ...] follows: a smallest set of subjects that
// cannot be taken together, or [] when the options alone keep every combination out.
// With limits, "limits" (as the data file writes them) and "left_out" (the courses they leave
// out, subject by subject) come after "total"; "cannot_combine" then names the subject they
// leave without a course, if any, and "kept_out_by" says why nothing fits ("limits", "clash",
// "lunch", "lunch and options each", "lunch and options" or "options"). The table names the limits and what they left
// out under its first lines.
// With a calendar written, "calendar": {"file": "OUT.ics", "position": 1, "start":
// "2026-09-07", "weeks": 14, "default_start": false, "default_weeks": false} follows.
std::string ResultJson(const Schedule& schedule, const SearchOptions& options, std::uint64_t total,
                       const BestList& best, const CalendarReport* calendar = nullptr);
