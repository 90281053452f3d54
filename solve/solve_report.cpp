/*
 * Builds the texts that describe a schedule and its search: warnings about courses with odd slots,
 * a table for the terminal and one line of JSON. ResultTable and ResultJson walk the same best
 * entries and both explain an empty first position, but the table shows names and formatted times
 * where the JSON gives numbers. Subjects, courses and positions count from 1, slots from 0.
 */
#include "private/solve_report.h"

#include <nlohmann/json.hpp>

#include "encoding/latin1.h"
#include "model/slot_clash.h"
#include "search/limits_check.h"
#include "search/nothing_fits.h"
#include "search/subject_conflicts.h"
#include "services/schedule_file.h"

namespace {

// A name or code without its padding, for the terminal.
std::string Shown(const std::string& latin1) {
  return Latin1ToUtf8(WithoutPadding(latin1));
}

// Five-minute steps as "1 h 05 min", "45 min".
std::string Steps(std::int32_t steps) {
  // 13 steps are 65 minutes, so rest is 5 and the text is "1 h 05 min".
  const std::int32_t minutes = steps * 5;
  if (minutes < 60) return std::to_string(minutes) + " min";
  const std::int32_t rest = minutes % 60;
  return std::to_string(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) +
         " min";
}

std::string CoursePlace(const Schedule& s, int i, int k) {
  return "subject " + std::to_string(i) + " \"" + Shown(s.Subjects[i].Name.Str()) + "\", course " +
         std::to_string(k) + " \"" + Shown(s.Subjects[i].Courses[k].Code.Str()) + "\"";
}

// "Limits: ..." and "Left out by the limits: ..." lines of the table, when there are limits.
std::string LimitLines(const Schedule& schedule) {
  if (!schedule.Limits.Any()) return {};
  const LeftOutCourses left_out(schedule);
  std::string counts;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    // Subjects that lose nothing are skipped; if that is all of them, counts stays empty and the
    // line says "no course".
    if (left_out.Count(i) == 0) continue;
    const int courses = schedule.Subjects[i].CourseCount;
    counts += (counts.empty() ? "" : ", ") + Shown(schedule.Subjects[i].Name.Str()) + ": " +
              std::to_string(left_out.Count(i)) + " of " + std::to_string(courses) +
              (courses == 1 ? " course" : " courses");
  }
  return "Limits: " + LimitsText(schedule.Limits) +
         "\nLeft out by the limits: " + (counts.empty() ? "no course" : counts) + "\n";
}

}  // namespace

// Returns the first subject without courses, or 0, which is free as an answer because subjects
// count from 1.
int SubjectWithoutCourses(const Schedule& schedule) {
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    if (schedule.Subjects[i].CourseCount == 0) return i;
  }
  return 0;
}

// Goes through the used slots and gives each problem its own warning, so one slot can appear
// several times. wrong_length_hours is the length, in whole hours, from which a class is warned of
// as too long.
std::vector<std::string> CourseWarnings(const Schedule& schedule, int wrong_length_hours) {
  std::vector<std::string> warnings;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    for (int k = 1; k <= schedule.Subjects[i].CourseCount; ++k) {
      const Course& course = schedule.Subjects[i].Courses[k];
      for (int j = 0; j < SLOT_COUNT; ++j) {
        const TimeSlot& slot = course.Slots[j];
        if (slot.Day == NO_DAY) continue;
        const std::string place =
            CoursePlace(schedule, i, k) + ", slot \"" + SLOT_NAMES[j] + "\": ";
        const std::string times = TimeText(slot.Start) + "-" + TimeText(slot.Finish);
        if (slot.Start >= slot.Finish) {
          warnings.push_back(place + times + " does not begin before it ends");
        }
        // Slots 0 to 6 belong to the days; from 7 on come the special slots, which can fall on a
        // day already in use, so the clash test is made from their side.
        if (j >= 7) {
          // The program's own test, also for slots that are turned around.
          const int met = SlotMetBySpecial(course, j);
          if (met >= 0) {
            const TimeSlot& other = course.Slots[met];
            warnings.push_back(place + times + " on " + SLOT_NAMES[slot.Day] +
                               " clashes with the course's own " + SLOT_NAMES[met] + " slot " +
                               TimeText(other.Start) + "-" + TimeText(other.Finish));
          }
        }
        // Times are numbers of the form HHMM, and comparing their difference with 100 per hour is
        // still exact. With a limit of 3, 10:50 to 13:10 gives 1310 - 1050 = 260, below 300, and
        // lasts 2 h 20 min; 9:50 to 12:50 gives 300 and is warned of. A slot turned around gives a
        // negative difference and no length warning.
        if (slot.Finish - slot.Start >= 100 * wrong_length_hours) {
          warnings.push_back(place + times + " lasts " + std::to_string(wrong_length_hours) +
                             " hours or more");
        }
      }
    }
  }
  return warnings;
}

std::string ResultTable(const Schedule& schedule, const SearchOptions& options, std::uint64_t total,
                        const BestList& best) {
  std::string out = "Combinations: " + std::to_string(total) + "\n";
  out += options.Mode == 0
             ? "Mode: fewest days (max. break " + std::to_string(options.MaxBreak) + " min)\n"
             : "Mode: least breaks (at most " + std::to_string(options.DayLimit) +
                   (options.DayLimit == 1 ? " day" : " days") + ", max. break " +
                   std::to_string(options.MaxBreak) + " min)\n";
  out += LimitLines(schedule);
  for (int r = 1; r <= options.ReportCount && r <= MAX_REPORT; ++r) {
    const BestEntry& entry = best.Entries[r];
    out += "\n#" + std::to_string(r) + "  ";
    if (IsEmpty(entry)) {
      out += "not found\n";
      continue;
    }
    // Score holds breaks in five-minute steps, which Steps formats, while options.MaxBreak is
    // already in minutes.
    out += std::to_string(entry.Score.DayCount) + (entry.Score.DayCount == 1 ? " day" : " days") +
           ", total break " + Steps(entry.Score.TotalBreak) + ", longest break " +
           Steps(entry.Score.LongestBreak) + "\n";
    for (int i = 1; i <= schedule.SubjectCount; ++i) {
      const int k = entry.Choice[static_cast<std::size_t>(i)];
      std::string name = Shown(schedule.Subjects[i].Name.Str());
      out += "    " + name;
      // Pads by characters, not bytes, so that the codes line up.
      std::size_t width = 0;
      // In UTF-8 the bytes after a character's first have the form 10xxxxxx; they are not counted,
      // so a two-byte "é" adds 1 to the width.
      for (char c : name) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      // A name of 30 characters gets 2 spaces; one of 32 or more still gets 1, which keeps it
      // apart from the code.
      out += std::string(width < 32 ? 32 - width : 1, ' ');
      out += Shown(schedule.Subjects[i].Courses[k].Code.Str()) + "  (course " + std::to_string(k) +
             ")\n";
    }
  }
  if (IsEmpty(best.Entries[1])) {
    out += "\nNo combination fits. " + Latin1ToUtf8(WhyNothingFits(schedule, options)) + "\n";
  }
  return out;
}

// calendar may be null, which leaves its key out. Keys keep the order in which they are set here,
// because ordered_json does not sort them.
std::string ResultJson(const Schedule& schedule, const SearchOptions& options, std::uint64_t total,
                       const BestList& best, const CalendarReport* calendar) {
  using Json = nlohmann::ordered_json;
  Json list = Json::array();
  for (int r = 1; r <= options.ReportCount && r <= MAX_REPORT; ++r) {
    const BestEntry& entry = best.Entries[r];
    if (IsEmpty(entry)) {
      list.push_back(Json{{"position", r}, {"empty", true}});
      continue;
    }
    Json choice = Json::array();
    // Entry 0 of Choice is not used, so the JSON array starts with the course number of subject 1.
    for (int i = 1; i <= schedule.SubjectCount; ++i) {
      choice.push_back(entry.Choice[static_cast<std::size_t>(i)]);
    }
    // Breaks stay in five-minute steps here: a total_break of 13 means 65 minutes.
    list.push_back(Json{{"position", r},
                        {"empty", false},
                        {"total_break", entry.Score.TotalBreak},
                        {"longest_break", entry.Score.LongestBreak},
                        {"days", entry.Score.DayCount},
                        {"choice", choice}});
  }
  Json result = {{"total", total}};
  const bool limited = schedule.Limits.Any();
  if (limited) {
    // Parsing the text first makes the limits a nested value; assigned as it is, it would become
    // one quoted string.
    result["limits"] = Json::parse(LimitsJsonText(schedule.Limits));
    const LeftOutCourses left_out(schedule);
    Json counts = Json::array();
    for (int i = 1; i <= schedule.SubjectCount; ++i) counts.push_back(left_out.Count(i));
    result["left_out"] = std::move(counts);
  }
  result["best"] = std::move(list);
  if (IsEmpty(best.Entries[1])) {
    // The subject the limits empty, a smallest set that cannot be taken together, or [] when the
    // options (or the lunch rule) alone keep everything out.
    const NothingFits why = ExplainNothingFits(schedule, options);
    result["cannot_combine"] = why.Subjects;
    // Without limits the key is absent and cannot_combine stands alone.
    if (limited) result["kept_out_by"] = ReasonName(why.Reason);
  }
  if (calendar != nullptr) {
    result["calendar"] = {{"file", calendar->File},
                          {"position", calendar->Position},
                          {"start", IsoDateText(calendar->Term.Start)},
                          {"weeks", calendar->Term.Weeks},
                          {"default_start", calendar->Term.StartDefaulted},
                          {"default_weeks", calendar->Term.WeeksDefaulted}};
  }
  return result.dump() + "\n";
}
