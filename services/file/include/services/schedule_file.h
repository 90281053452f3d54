#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/schedule.h"

// The schedule data file: JSON in UTF-8, one schedule per file.
//
//   {"format": "slotsmith-schedule", "version": 1,
//    "subjects": [{"name": "Math 6", "courses": [{"code": "MATH6-01", "slots": {
//        "Mon": {"start": "9:00", "finish": "9:50"},
//        "Special 1": {"day": "Tue", "start": "14:00", "finish": "15:50"}}}]}]}
//
// Slot keys "Mon".."Sun", "Special 1", "Special 2"; only the special slots carry a "day";
// unused slots are left out. Times "H:MM" or "HH:MM", a start 0:00..23:59, a finish
// 0:00..24:00; a start that is not before its finish is kept (the checks before the search
// deal with it). 1..10 subjects of 0..40 courses; names up to 30 characters and codes up to
// 12, written without their trailing blanks. Texts are Latin-1 in memory and UTF-8 in the
// file. The search options are not part of the file. An optional "term": {"start":
// "YYYY-MM-DD", "weeks": 1..60} gives the first day and the length of the term (Schedule::Term;
// a file without one leaves it not Given). An optional "limits" holds the student's limits
// (Schedule::Limits; see model/limits.h): {"busy": [{"days": "Tue", "start": "18:00", "finish":
// "22:00"}], "not_before": "9:00", "not_after": "17:00", "free": "Fri", "lunch": {"from":
// "11:30", "to": "13:30", "minutes": 30}}, every member optional; a file without it has none,
// and a schedule without limits is written without the key.
//
// Reading checks the whole file before anything changes: every refusal names the place and
// the rule (`subject 3, course 2, slot "Wed": finish "25:10" is not a time`), and the schedule
// passed in is then exactly as it was. Keys the format does not know are refused too, so that
// nothing in a file is silently dropped.

inline constexpr std::uintmax_t MAX_SCHEDULE_FILE_BYTES = 4u << 20;

// Checks `text` (the whole file) and, when it is a valid schedule, stores it in `schedule`:
// SubjectCount, the names (blank padded to 30), and for every subject its CourseCount and
// courses (codes blank padded to 12, every slot set, unused ones NO_DAY / EMPTY_TIME).
// Records past the counts are left as they were. The file's term replaces the schedule's; its
// "limits" replace the schedule's limits, which a file without the key leaves as they were.
// Returns false with `error` set otherwise.
bool ParseScheduleText(std::string_view text, Schedule& schedule, std::string& error);

// The file text of the schedule, or false with `error` set when the schedule holds something
// the file cannot carry (no subjects, a time that is not a time of day, a weekday slot on
// another day...): writing it would give a file that cannot be read back.
bool FormatScheduleText(const Schedule& schedule, std::string& text, std::string& error);

// Reads and checks the file at `path` (at most MAX_SCHEDULE_FILE_BYTES). Only a regular file
// (or a link to one) is read; a named pipe or a device is refused at once, naming its kind.
bool ReadScheduleFile(const std::filesystem::path& path, Schedule& schedule, std::string& error);

// Whether the schedule may be saved at `path` (see CheckReplaceable): a dialog asks this before
// it asks "Overwrite?". `exists` tells whether a file would be replaced.
bool CheckScheduleTarget(const std::filesystem::path& path, bool& exists, std::string& error);

// Writes the schedule to `path` through a temporary file beside it, flushed to the disk and
// renamed over the target (see ReplaceFile): a failed save leaves the old file whole and says
// why. A symbolic link is followed: the file it points to is replaced and the link stays. Only
// a regular file the user may write is replaced; the new one keeps its mode, owner and group.
bool WriteScheduleFile(const std::filesystem::path& path, const Schedule& schedule,
                       std::string& error);

// The limits as the data file writes its "limits" value, as compact JSON text ("{}" for none),
// for slotsmith-solve's report. The limits must be ones the file can carry.
std::string LimitsJsonText(const StudentLimits& limits);
