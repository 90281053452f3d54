// The calendar export read back by libical, a real iCalendar parser.
#include "services/timetable_ics.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "encoding/latin1.h"
#include "generators/random_schedule.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::time_t STAMP = 1798185600;  // 2026-12-25 08:00:00 UTC

// Deleter for the owning pointer below: icalcomponent_free releases a component together with the
// components inside it, so only the root of a parsed calendar may be held this way. The pointers
// EventsOf walks over belong to that root and die with it.
struct CalendarFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Calendar = std::unique_ptr<icalcomponent, CalendarFree>;

// The result is null when the parser finds no component at all, so a caller tests the pointer, or
// counts on text already parsed once, before it walks the events.
Calendar Parse(const std::string& text) {
  return Calendar(icalparser_parse_string(text.c_str()));
}

// The parser marks what it could not read with X-LIC-ERROR properties.
int ParseErrors(icalcomponent* c) {
  // The count takes in the component's own error properties and, by recursion, those of each
  // component nested in it. The walk's position is kept inside the component walked, so the inner
  // call, which walks `sub`, does not disturb this loop.
  int errors = icalcomponent_count_properties(c, ICAL_XLICERROR_PROPERTY);
  for (icalcomponent* sub = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
       sub != nullptr; sub = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
    errors += ParseErrors(sub);
  }
  return errors;
}

// Names and codes are padded with blanks, and the export is expected to drop them. The blanks are
// cut while the text is still one byte a letter; a text of blanks alone becomes "", which Expected
// takes as "no code".
std::string Trimmed(const std::string& latin1) {
  std::size_t end = latin1.size();
  while (end > 0 && latin1[end - 1] == ' ') --end;
  return Latin1ToUtf8(latin1.substr(0, end));
}

// One event as the parser gives it back, and as the schedule says it must be.
struct Event {
  std::string summary;
  std::string start;  // "20260907T090000", floating
  std::string end;    // "" when there is none
  int count = 0;
  std::vector<std::string> occurrences;  // every date of the recurrence
  // Gives the order the multiset needs and the equality EXPECT_EQ needs. Fields are compared as
  // declared, so events sort by summary first, then by start.
  friend auto operator<=>(const Event&, const Event&) = default;
};

// The library returns a buffer of its own that it uses again later; the conversion to std::string
// takes a copy at once.
std::string Text(const icaltimetype& t) {
  return icaltime_as_ical_string(t);
}

// Reads each VEVENT into the form that Expected builds, so that the two sets can be compared
// whole. A multiset keeps two equal events apart, where a set would hide that one was written
// twice. When `uids` is given, it collects the UIDs and reports a repeated one.
std::multiset<Event> EventsOf(icalcomponent* calendar, std::set<std::string>* uids = nullptr) {
  std::multiset<Event> out;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    Event event;
    event.summary = icalcomponent_get_summary(e);
    const icaltimetype start = icalcomponent_get_dtstart(e);
    // Class times are local wall-clock times: neither UTC nor tied to a zone, so that 9:00 stays
    // 9:00 wherever the calendar is opened.
    EXPECT_FALSE(icaltime_is_utc(start));
    EXPECT_EQ(start.zone, nullptr) << "a time zone on " << event.summary;
    event.start = Text(start);
    // The property is looked for before its value is read, so that an event without DTEND keeps ""
    // and cannot pass for one with an end.
    if (icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY) != nullptr) {
      event.end = Text(icalcomponent_get_dtend(e));
    }
    icalproperty* rrule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
    EXPECT_NE(rrule, nullptr);
    // An event without a rule is left out of the result after the failed check, as there is
    // nothing to expand; the comparison with Expected then misses it too.
    if (rrule == nullptr) continue;
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rrule);
    EXPECT_EQ(recurrence.freq, ICAL_WEEKLY_RECURRENCE);
    event.count = recurrence.count;
    // The library expands the rule itself, so the dates compared are those a calendar program
    // would show, not just the rule's count. The first one is the start, and a null time comes
    // after the last.
    icalrecur_iterator* it = icalrecur_iterator_new(recurrence, start);
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(it)) {
      event.occurrences.push_back(Text(t));
    }
    icalrecur_iterator_free(it);
    if (uids != nullptr) {
      EXPECT_TRUE(uids->insert(icalcomponent_get_uid(e)).second) << "a UID twice";
    }
    out.insert(event);
  }
  return out;
}

// Times are whole numbers of the form hhmm, so division by 100 splits them: 2026-09-07 with 905
// gives "20260907T090500".
std::string Stamp(const CalendarDate& d, TimeOfDay t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d00", d.Year, d.Month, d.Day, t / 100,
                t % 100);
  return text;
}

// What the calendar must hold: one event for each used slot of each chosen course, on its day
// of the term's first week, then weekly.
std::multiset<Event> Expected(const Schedule& s, const ChoiceVector& choice,
                              const CalendarTerm& term) {
  // Weekdays count from Monday as 0, so this steps back to the Monday of the week the term starts
  // in. A start on Wednesday 2027-01-13 gives 2027-01-11, and a Monday class is then expected on
  // the 11th, before the start itself.
  const CalendarDate monday = AddDays(term.Start, -WeekdayOf(term.Start));
  std::multiset<Event> out;
  for (int i = 1; i <= s.SubjectCount; ++i) {
    // Subjects, courses and the choice all count from 1; entry 0 of the choice is not used.
    const Course& course = s.Subjects[i].Courses[choice[static_cast<std::size_t>(i)]];
    const std::string code = Trimmed(course.Code.Str());
    const std::string name = Trimmed(s.Subjects[i].Name.Str());
    for (const TimeSlot& slot : course.Slots) {
      if (slot.Day == NO_DAY) continue;
      Event e;
      e.summary = code.empty() ? name : name + " (" + code + ")";
      const CalendarDate day = AddDays(monday, slot.Day);
      e.start = Stamp(day, slot.Start);
      // A slot whose finish is not after its start gets no end, which matches the "" that EventsOf
      // leaves when DTEND is absent.
      if (slot.Finish > slot.Start) {
        // 2400 is no time of day in iCalendar, so such a class ends at 00:00 of the next day.
        e.end = slot.Finish == 2400 ? Stamp(AddDays(day, 1), 0) : Stamp(day, slot.Finish);
      }
      e.count = term.Weeks;
      for (int w = 0; w < term.Weeks; ++w) {
        e.occurrences.push_back(Stamp(AddDays(day, 7 * w), slot.Start));
      }
      out.insert(e);
    }
  }
  return out;
}

// Every line ends with CRLF and holds at most 75 bytes; a continuation never splits a UTF-8
// character.
void ExpectFoldedLines(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without CRLF at byte " << at;
    // The length is counted in bytes and without the CRLF, as the iCalendar limit is.
    EXPECT_LE(end - at, 75u) << text.substr(at, end - at);
    if (end + 2 < text.size()) {
      EXPECT_NE(static_cast<unsigned char>(text[end + 2]) & 0xC0, 0x80u);
    }
    at = end + 2;
  }
}

// The seeds vary the schedule, the choice, the weekday of the start and the length together. Each
// calendar is parsed back and compared with Expected, which works the events out from the schedule
// without the exporter.
TEST(TimetableIcsTest, RandomSchedulesGiveExactlyTheChosenSlotsWeeklyFromTheFirstWeek) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const Schedule s =
        RandomSchedule(seed, {ScheduleProfile::University, 20000, false, seed % 4 == 0});
    ChoiceVector choice{};
    for (int i = 1; i <= s.SubjectCount; ++i) {
      // The remainder keeps the choice from 1 to CourseCount: seed 3, subject 2 and 5 courses give
      // 1 + 23 % 5 = 4. A subject without courses would divide by zero.
      choice[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
          1 + (seed * 7 + static_cast<unsigned>(i)) % s.Subjects[i].CourseCount);
    }
    CalendarTerm term;
    term.Start = AddDays({2026, 8, 31}, static_cast<int>(seed % 11));  // any weekday
    // The remainder plus 1 stays from 1 to MAX_TERM_WEEKS, so no term is empty or too long.
    term.Weeks = 1 + static_cast<int>(seed * 13 % MAX_TERM_WEEKS);
    std::string text, error;
    if (!TimetableIcs(s, choice, 1, term, STAMP, text, error)) {
      // Only a combination without any class has no calendar.
      EXPECT_TRUE(Expected(s, choice, term).empty()) << "seed " << seed << ": " << error;
      continue;
    }
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectFoldedLines(text);
    const Calendar calendar = Parse(text);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(ParseErrors(calendar.get()), 0) << text;
    std::set<std::string> uids;
    EXPECT_EQ(EventsOf(calendar.get(), &uids), Expected(s, choice, term)) << text;
  }
}

TEST(TimetableIcsTest, UidsStayTheSameAndTextsComeBackWhole) {
  Schedule s;
  s.SubjectCount = 2;
  // Commas, semicolons and backslashes are escaped; Latin-1 letters become two UTF-8 bytes, and
  // the long lines are folded between characters.
  s.Subjects[1].Name.Assign("Ethik; Recht, \\ \xC4st \xE9t\xE9 \xFC\xFC\xFC\xFC\xFC");
  s.Subjects[1].CourseCount = 1;
  s.Subjects[1].Courses[1].Code.Assign("\xC9TH-01,A");
  s.Subjects[2] = s.Subjects[1];  // the same name and code twice: two UIDs all the same
  // Both courses start with every slot cleared, so the two set below are the only classes and
  // exactly two events come out.
  for (int i = 1; i <= 2; ++i) {
    for (TimeSlot& slot : s.Subjects[i].Courses[1].Slots) ClearSlot(slot);
  }
  // The index names the slot and the first value gives its day: index 2 is "Wed", while index 7 is
  // "Lab 1", here held on day 5, a Saturday.
  s.Subjects[1].Courses[1].Slots[2] = {2, 2300, 2400};
  s.Subjects[2].Courses[1].Slots[7] = {5, 800, 950};
  ChoiceVector choice{};
  choice[1] = choice[2] = 1;
  const CalendarTerm term{{2027, 2, 22}, 3};
  std::string first, second, error;
  ASSERT_TRUE(TimetableIcs(s, choice, 2, term, STAMP, first, error)) << error;
  // The same export an hour later: DTSTAMP must move from 08:00 to 09:00 while the UIDs stay,
  // since a calendar program knows an event again by its UID.
  ASSERT_TRUE(TimetableIcs(s, choice, 2, term, STAMP + 3600, second, error)) << error;
  ExpectFoldedLines(first);
  EXPECT_NE(first.find("\r\n "), std::string::npos) << "nothing long enough to fold";

  const Calendar a = Parse(first), b = Parse(second);
  ASSERT_EQ(ParseErrors(a.get()), 0) << first;
  std::set<std::string> uids_a, uids_b;
  const auto events = EventsOf(a.get(), &uids_a);
  EventsOf(b.get(), &uids_b);
  EXPECT_EQ(uids_a.size(), 2u);
  EXPECT_EQ(uids_a, uids_b);
  EXPECT_EQ(events, Expected(s, choice, term));
  // Both events carry this summary, so it does not matter which of them sorts first.
  EXPECT_EQ(events.begin()->summary,
            "Ethik; Recht, \\ \xC3\x84st \xC3\xA9t\xC3\xA9 "
            "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC (\xC3\x89TH-01,A)");
  EXPECT_NE(first.find("SUMMARY:Ethik\\; Recht\\, \\\\ "), std::string::npos) << first;
  // The description names the slot as the screens do.
  std::string unfolded = first;
  // A fold may fall inside the words looked for, so each CRLF and the blank after it are taken out
  // first. What is then found is a backslash and an n, the escaped line break of the description,
  // with the slot's name as its last line.
  for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(at, 3);
  EXPECT_NE(unfolded.find("\\nSlot: Wed\r\n"), std::string::npos) << unfolded;
  EXPECT_NE(unfolded.find("\\nSlot: Lab 1\r\n"), std::string::npos) << unfolded;
  // A finish of 24:00 ends at midnight, the start of the next day.
  EXPECT_NE(first.find("DTSTART:20270224T230000\r\nDTEND:20270225T000000\r\n"), std::string::npos);
  EXPECT_NE(first.find("DTSTAMP:20261225T080000Z\r\n"), std::string::npos);
  EXPECT_NE(second.find("DTSTAMP:20261225T090000Z\r\n"), std::string::npos);

  // Another term gives other UIDs: its events are other events.
  std::string later;
  ASSERT_TRUE(TimetableIcs(s, choice, 2, {{2027, 9, 6}, 3}, STAMP, later, error));
  std::set<std::string> uids_later;
  // The temporary calendar lives until the whole statement ends, so the walk inside it is still
  // valid.
  EventsOf(Parse(later).get(), &uids_later);
  EXPECT_NE(uids_later, uids_a);
}

TEST(TimetableIcsTest, ACombinationWithoutClassesHasNoCalendar) {
  Schedule s;
  s.SubjectCount = 1;
  s.Subjects[1].CourseCount = 1;
  for (TimeSlot& slot : s.Subjects[1].Courses[1].Slots) ClearSlot(slot);
  ChoiceVector choice{};
  choice[1] = 1;
  std::string text, error;
  EXPECT_FALSE(TimetableIcs(s, choice, 1, {{2026, 9, 7}, 14}, STAMP, text, error));
  EXPECT_EQ(error, "the combination has no class to put in a calendar");
}

TEST(TimetableIcsTest, TheCommandLineBeatsTheFileAndTheDefaultIsTheComingMonday) {
  const CalendarDate today{2026, 12, 25};  // a Friday
  const TermDates none;
  const TermDates file{true, {2027, 1, 11}, 16};
  struct Case {
    TermDates file;
    std::optional<CalendarDate> start;
    std::optional<int> weeks;
    CalendarDate expected_start;
    int expected_weeks;
    const char* text;
  };
  // The start and the length are chosen separately: each comes from the command line if given,
  // else from the file, else from the default, which is the next Monday and 14 weeks. The text
  // says which of the two was not given.
  const Case CASES[] = {
      {none,
       {},
       {},
       {2026, 12, 28},
       14,
       "14 weeks from the coming Monday, 2026-12-28 (no term given)"},
      {file, {}, {}, {2027, 1, 11}, 16, "16 weeks from Monday 2027-01-11"},
      {file,
       CalendarDate{2027, 1, 13},
       {},
       {2027, 1, 13},
       16,
       "16 weeks from Wednesday 2027-01-13"},
      {file, {}, 1, {2027, 1, 11}, 1, "1 week from Monday 2027-01-11"},
      {none,
       {},
       10,
       {2026, 12, 28},
       10,
       "10 weeks from the coming Monday, 2026-12-28 (no start given)"},
      {none,
       CalendarDate{2027, 1, 4},
       {},
       {2027, 1, 4},
       14,
       "14 weeks from Monday 2027-01-04 (no length given)"},
  };
  for (const Case& c : CASES) {
    const CalendarTerm term = ChooseTerm(c.file, c.start, c.weeks, today);
    EXPECT_EQ(term.Start, c.expected_start) << c.text;
    EXPECT_EQ(term.Weeks, c.expected_weeks) << c.text;
    EXPECT_EQ(TermText(term), c.text);
  }
}

// The calendar is written as the page is: a link planted at its name is replaced, and its
// target never written.
TEST(TimetableIcsTest, APlantedLinkIsReplacedNotWrittenThrough) {
  namespace fs = std::filesystem;
  const TempFolder folder("slotsmith_ics");
  const fs::path& dir = folder.Path();
  std::ofstream(dir / "victim.txt") << "precious";
  // The link's target is relative, so it leads to victim.txt in the same folder; writing through
  // the link would overwrite "precious".
  fs::create_symlink("victim.txt", dir / "timetable-1.ics");
  std::string error;
  ASSERT_TRUE(WriteCalendarFile((dir / "timetable-1.ics").string(), "BEGIN:VCALENDAR\r\n", error))
      << error;
  std::ifstream victim(dir / "victim.txt");
  std::string kept;
  std::getline(victim, kept);
  EXPECT_EQ(kept, "precious");
  EXPECT_FALSE(fs::is_symlink(dir / "timetable-1.ics"));
  // Two entries, the victim and the calendar: no helper file may stay behind after the write.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace
