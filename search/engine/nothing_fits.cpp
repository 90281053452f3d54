/*
 * Names what keeps every combination out and puts it into a sentence. ExplainNothingFits rules the
 * causes out one after another: a subject emptied by the limits, a clash among the kept courses,
 * then lunch and options, told apart by two further searches. Each step relies on the earlier ones
 * having found nothing, so their order matters. That nothing fits is taken as given, and the
 * options are the answer left at the end.
 */
#include "search/nothing_fits.h"

#include <cctype>
#include <optional>
#include <vector>

#include "search/fast_engine.h"
#include "search/limits_check.h"
#include "search/subject_conflicts.h"

namespace {

std::string Unpadded(const Schedule& s, int i) {
  return std::string(WithoutPadding(s.Subjects[i].Name.Str()));
}

// The subject's name without its padding, in quotes.
std::string Quoted(const Schedule& s, int i) {
  return "\"" + Unpadded(s, i) + "\"";
}

// "A", "A and B", "A, B and C".
std::string NameList(const Schedule& s, const std::vector<int>& subjects) {
  std::string out;
  for (std::size_t p = 0; p < subjects.size(); ++p) {
    // The last name is joined with "and", the earlier ones with a comma; a list of one gets
    // neither.
    if (p > 0) out += p + 1 == subjects.size() ? " and " : ", ";
    out += Quoted(s, subjects[p]);
  }
  return out;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : ", ") + text;
  return out;
}

std::string OptionsText(const SearchOptions& options) {
  std::string out = "a longest single break of at most " + MaxBreakText(options.MaxBreak);
  // The day limit is named only in mode 1, since the ranking ignores it in mode 0.
  if (options.Mode == 1) {
    out += ", at most " + std::to_string(options.DayLimit) +
           (options.DayLimit == 1 ? " day" : " days");
  }
  return out;
}

std::string LunchRuleText(const LunchRule& lunch) {
  return std::to_string(lunch.Minutes) + " min within " + TimeText(lunch.From) + "-" +
         TimeText(lunch.To) + " on every day with classes";
}

std::string ClashText(const Schedule& s, const std::vector<int>& set) {
  if (set.size() == 1) return "every course of " + Quoted(s, set[0]) + " clashes with itself.";
  std::string out = NameList(s, set) + " cannot be taken together: ";
  if (set.size() > 2) return out + "no choice of their courses is free of clashes.";
  // One shared moment is the more telling explanation; when there is none, the two still clash
  // course by course, perhaps at different times.
  const std::optional<ClassMoment> moment = SharedClassMoment(s, set[0], set[1]);
  if (moment) {
    out += "every course of both has a class on " + std::string(DAY_NAMES_IN_FULL[moment->Day]) +
           " at " + TimeText(moment->Time);
  } else {
    out += "every course of " + Quoted(s, set[0]) + " clashes with every course of " +
           Quoted(s, set[1]);
  }
  // SharedClassMoment passes over courses that clash with themselves, so "every course" holds only
  // for the others and the sentence has to say so.
  if (HasSelfClashingCourse(s, set[0]) || HasSelfClashingCourse(s, set[1])) {
    out += " (courses that clash with themselves left aside)";
  }
  return out + ".";
}

// Whether some combination of the schedule takes a place under the options.
bool AnyFits(const Schedule& schedule, const SearchOptions& options) {
  const std::unique_ptr<SearchEngine> engine = MakeFastEngine(schedule, options, 0);
  // The slice has no bound, but only a true result means that every combination was examined.
  while (!engine->Run(SearchSlice{})) {
  }
  // The list fills from place 1, so an empty first entry means that nothing was placed.
  return !IsEmpty(engine->Best().Entries[1]);
}

}  // namespace

NothingFits ExplainNothingFits(const Schedule& s, const SearchOptions& options) {
  NothingFits out;
  const LeftOutCourses left_out(s);
  // Subjects count from 1, so 0 can stand for none.
  if (const int emptied = left_out.EmptiedSubject(); emptied != 0) {
    out.Reason = NothingFitsReason::Limits;
    out.Subjects = {emptied};
    out.Text = "No course of " + Unpadded(s, emptied) + " meets your limits: " +
               Joined(BrokenTexts(left_out.BrokenBySubject(emptied), s.Limits)) + ".";
    return out;
  }
  const KeptCourses kept = KeepCourses(s, left_out);
  // Tested on the kept courses only. Dropping courses leaves the subject numbers unchanged, so the
  // set is valid for s as well.
  const std::vector<int> set = SmallestClashingSet(*kept.Kept);
  if (!set.empty()) {
    out.Reason = NothingFitsReason::Clash;
    out.Subjects = set;
    const std::string clash = ClashText(*kept.Kept, set);
    bool limited = false;
    // The limits are mentioned only when they took a course from a subject of this set; losses
    // elsewhere have no part in the clash.
    for (const int i : set) limited = limited || left_out.Count(i) > 0;
    out.Text = limited ? "Of the courses your limits keep, " + clash : clash;
    // The clash text now opens the sentence. This turns "every" into "Every"; an opening quotation
    // mark stays as it is.
    if (!limited)
      out.Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clash[0])));
    return out;
  }
  const std::string every = "Every subject can be taken with the others without a clash, but ";
  if (s.Limits.Lunch) {
    Schedule& search = *kept.Kept;
    const LunchRule lunch = *s.Limits.Lunch;
    SearchOptions one = options;
    // One place is enough to tell whether anything fits.
    one.ReportCount = 1;
    // Any combination free of clashes that keeps the lunch rule, whatever its breaks and days.
    SearchOptions any = one;
    // Mode 0 has no day limit, and INT16_MAX minutes is far more than the 1440 of a day, so only
    // clashes and the lunch rule can turn a combination away.
    any.Mode = 0;
    any.MaxBreak = INT16_MAX;
    const bool some_lunch = AnyFits(search, any);
    // Only the kept copy loses the rule, and only after the search that needs it; the next one
    // tests the options alone.
    search.Limits.Lunch.reset();
    const bool some_options = AnyFits(search, one);
    // When some combination keeps the lunch rule but none keeps to the options even without it,
    // neither branch returns and the options get the blame below.
    if (!some_lunch) {
      out.Reason = some_options ? NothingFitsReason::Lunch : NothingFitsReason::LunchAndOptionsEach;
      out.Text =
          every + "no combination leaves time for lunch (" + LunchRuleText(lunch) + ")" +
          (some_options ? "."
                        : ", and none keeps to the options either (" + OptionsText(options) + ").");
      return out;
    }
    if (some_options) {
      out.Reason = NothingFitsReason::LunchAndOptions;
      out.Text = every + "no combination keeps to both the options (" + OptionsText(options) +
                 ") and the lunch rule (" + LunchRuleText(lunch) + ").";
      return out;
    }
  }
  out.Reason = NothingFitsReason::Options;
  out.Text = every + "no combination keeps to the options (" + OptionsText(options) + ").";
  return out;
}

std::string WhyNothingFits(const Schedule& schedule, const SearchOptions& options) {
  return ExplainNothingFits(schedule, options).Text;
}

const char* ReasonName(NothingFitsReason reason) {
  switch (reason) {
    case NothingFitsReason::Limits:
      return "limits";
    case NothingFitsReason::Clash:
      return "clash";
    case NothingFitsReason::Lunch:
      return "lunch";
    case NothingFitsReason::LunchAndOptions:
      return "lunch and options";
    case NothingFitsReason::LunchAndOptionsEach:
      return "lunch and options each";
    case NothingFitsReason::Options:
      // Shares the return after the switch, which also gives a value outside the enum a name.
      break;
  }
  return "options";
}
