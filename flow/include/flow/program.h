#pragma once

// The whole program on the current platform backend: start-up, the default options, then
// passes (new schedule, data entry or loading, the change menu with the checks, the search)
// until the user quits. Returns the exit code, 0.
int RunProgram();

// Whether the schedule can be searched: at least one subject and a course in every subject.
// When it cannot, a notice names the first subject without a course (or says there is no
// subject) and the answer is false.
bool ScheduleSearchable();
