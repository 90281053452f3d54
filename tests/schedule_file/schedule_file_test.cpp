/*
 * Checks the schedule file from both sides: JSON text is parsed into a Schedule and formatted
 * back, and files are written and read in a temporary folder. Most tests start from a schedule
 * filled with old data, so that a refused load can be shown to change nothing and an accepted one
 * to replace just what it should. Tables of bad input pair a text with a piece of the expected
 * message. The tests on disk add what the file system brings in: links, pipes, devices,
 * permissions, locks and leftover temporary files.
 */
#include "services/schedule_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "encoding/latin1.h"
#include "generators/random_schedule.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A schedule with something in every record, so that any change shows.
Schedule Scribbled() {
  Schedule s;
  s.SubjectCount = 7;
  // Fills the records up to MAX_SUBJECTS and MAX_COURSES, also those past the counts of 7 and 3,
  // because a load must leave the records it does not use as they were. Comparing two schedules
  // then also notices a stray write there.
  for (int i = 1; i <= MAX_SUBJECTS; ++i) {
    s.Subjects[i].Name.Assign("old name " + std::to_string(i));
    s.Subjects[i].CourseCount = 3;
    for (int k = 1; k <= MAX_COURSES; ++k) {
      s.Subjects[i].Courses[k].Code.Assign("old" + std::to_string(k));
      // These slot values differ from an empty slot, so a slot that the file leaves out must
      // really be cleared by the load to pass as empty.
      for (TimeSlot& slot : s.Subjects[i].Courses[k].Slots) slot = {1, 111, 222};
    }
  }
  return s;
}

std::string Header(const std::string& subjects) {
  // The list goes in as raw text, neither quoted nor checked, so a caller can pass a broken or
  // truncated list and still have a correct beginning of the file around it.
  return R"({"format": "slotsmith-schedule", "version": 1, "subjects": )" + subjects + "}";
}

// One subject "Math 6" with one course whose slots are `slots`.
std::string OneCourse(const std::string& slots) {
  // The slots are raw JSON as well. A message about them names "subject 1, course 1", since places
  // are counted from 1.
  return Header(R"([{"name": "Math 6", "courses": [{"code": "M6-01", "slots": )" + slots + "}]}]");
}

// Loads two subjects over the filled schedule and looks at three kinds of result: fields that were
// given, fields that must be reset, and records past the counts that must stay.
TEST(ScheduleFileTest, ReadsTheFileAndRestoresTheFixedWidths) {
  Schedule s = Scribbled();
  std::string error;
  ASSERT_TRUE(ParseScheduleText(Header(R"([{"name": "Phil 2", "courses": []},
                 {"name": "Économie", "courses": [
                   {"code": "ECO-1", "slots": {"Wed": {"start": "9:05", "finish": "09:55"},
                     "Special 2": {"day": "Sun", "start": "0:00", "finish": "24:00"}}},
                   {"code": "", "slots": {}}]}])"),
                                s, error))
      << error;
  EXPECT_EQ(s.SubjectCount, 2);
  // Names are padded with blanks to 30 characters: "Phil 2" has 6, so 24 follow.
  EXPECT_EQ(s.Subjects[1].Name.Str(), "Phil 2" + std::string(24, ' '));
  EXPECT_EQ(s.Subjects[1].CourseCount, 0);
  // The two UTF-8 bytes of the first letter become the single Latin-1 byte C9, so the name has 8
  // characters and 22 blanks. The literal is split because the "c" after \xC9 would otherwise be
  // read as another hex digit.
  EXPECT_EQ(s.Subjects[2].Name.Str(),
            "\xC9"
            "conomie" +
                std::string(22, ' '));
  EXPECT_EQ(s.Subjects[2].CourseCount, 2);
  const Course& eco = s.Subjects[2].Courses[1];
  EXPECT_EQ(eco.Code.Str(), "ECO-1       ");
  // Times are stored as hours times 100 plus minutes, so "9:05" gives 905, and "09:55" with a
  // leading zero gives 955. Index 2 is Wednesday, counted from Monday as 0.
  EXPECT_EQ(eco.Slots[2], (TimeSlot{2, 905, 955}));
  // The special slots follow the seven weekdays, so "Special 2" has index 8. Its day comes from
  // the file, here Sunday as 6, and 24:00 is allowed as a finish.
  EXPECT_EQ(eco.Slots[8], (TimeSlot{6, 0, 2400}));
  // Monday is not named in the file, so the old slot must be replaced by an empty one and not
  // kept.
  EXPECT_EQ(eco.Slots[0], (TimeSlot{NO_DAY, EMPTY_TIME, EMPTY_TIME}));
  EXPECT_EQ(s.Subjects[2].Courses[2].Code.Str(), std::string(12, ' '));
  // Records past the counts keep what they held.
  EXPECT_EQ(s.Subjects[3].Name.Str(), "old name 3");
  EXPECT_EQ(s.Subjects[2].Courses[3].Code.Str(), "old3");
}

// The order of start and finish is not the parser's concern: 15:00 to 14:00 loads as 1500 and
// 1400, neither refused nor swapped.
TEST(ScheduleFileTest, AStartNotBeforeItsFinishIsKept) {
  Schedule s;
  std::string error;
  ASSERT_TRUE(
      ParseScheduleText(OneCourse(R"({"Mon": {"start": "15:00", "finish": "14:00"}})"), s, error))
      << error;
  EXPECT_EQ(s.Subjects[1].Courses[1].Slots[0], (TimeSlot{0, 1500, 1400}));
}

// Formats random schedules, loads the text over unrelated old data and compares field by field,
// then formats once more. Odd seeds use the University profile and even ones Tiny, so large and
// small schedules both take part.
TEST(ScheduleFileTest, RoundTripKeepsEverything) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = seed % 2 ? ScheduleProfile::University : ScheduleProfile::Tiny;
    settings.AllowEarlyStarts = true;
    Schedule original = RandomSchedule(seed, settings);
    // This name needs both conversions on the way: its first letter and \xFF take two bytes each
    // in UTF-8, and the quotes and the backslash must be escaped in JSON.
    original.Subjects[1].Name.Assign("\xC4sthetik \xFF & \"Kunst\" \\ 1");
    // Blanks at the start of a code belong to it and must survive; the ones at the end are
    // padding, which saving drops and loading puts back.
    original.Subjects[1].Courses[1].Code.Assign("  A\xE9-01");
    std::string text, error;
    ASSERT_TRUE(FormatScheduleText(original, text, error)) << error;
    Schedule loaded = Scribbled();
    ASSERT_TRUE(ParseScheduleText(text, loaded, error)) << error << "\n" << text;
    ASSERT_EQ(loaded.SubjectCount, original.SubjectCount);
    for (int i = 1; i <= original.SubjectCount; ++i) {
      const Subject& a = original.Subjects[i];
      const Subject& b = loaded.Subjects[i];
      std::string name = a.Name.Str();
      // The loaded name is padded to its full width while the original may be shorter, so the
      // expected value is padded before the comparison. The code below is treated the same way.
      name.resize(NAME_LENGTH, ' ');
      EXPECT_EQ(b.Name.Str(), name);
      ASSERT_EQ(b.CourseCount, a.CourseCount);
      for (int k = 1; k <= a.CourseCount; ++k) {
        std::string code = a.Courses[k].Code.Str();
        code.resize(CODE_LENGTH, ' ');
        EXPECT_EQ(b.Courses[k].Code.Str(), code);
        for (int j = 0; j < SLOT_COUNT; ++j) {
          EXPECT_EQ(b.Courses[k].Slots[j], a.Courses[k].Slots[j]) << seed << " " << i << k << j;
        }
      }
    }
    // Saving what was loaded gives the same text again.
    std::string again;
    // The first text came from names without full padding, this one from padded names. They can be
    // equal only if padding never reaches the file.
    ASSERT_TRUE(FormatScheduleText(loaded, again, error));
    EXPECT_EQ(again, text);
  }
}

// Looks at pieces of the saved text itself, since a round trip alone would not notice a form that
// is wrong in the same way on writing and reading.
TEST(ScheduleFileTest, SavedFileTrimsTrailingBlanksAndWritesUtf8) {
  Schedule s;
  s.SubjectCount = 1;
  s.Subjects[1].Name.Assign("Art 1   ");
  s.Subjects[1].CourseCount = 1;
  s.Subjects[1].Courses[1].Code.Assign(
      "\xC7"
      "A-1        ");
  // The slots are emptied first so that the two set below are the filled ones: index 1 is Tuesday
  // and index 7 is "Special 1".
  for (TimeSlot& slot : s.Subjects[1].Courses[1].Slots) ClearSlot(slot);
  s.Subjects[1].Courses[1].Slots[1] = {1, 905, 1020};
  s.Subjects[1].Courses[1].Slots[7] = {3, 1400, 1550};
  std::string text, error;
  ASSERT_TRUE(FormatScheduleText(s, text, error)) << error;
  EXPECT_NE(text.find(R"("name": "Art 1")"), std::string::npos) << text;
  // The Latin-1 byte C7 must appear as the UTF-8 pair C3 87, and the blanks after the code must be
  // gone before the closing quote.
  EXPECT_NE(text.find("\"code\": \"\xC3\x87"
                      "A-1\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("Tue": {)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("start": "9:05")"), std::string::npos) << text;
  EXPECT_LT(text.find(R"("Tue")"), text.find(R"("Special 1")"));
  // A special slot has no day in its name, so the day is written beside the times: 3 is Thursday,
  // counting from Monday as 0.
  EXPECT_NE(text.find(R"("day": "Thu")"), std::string::npos) << text;
}

// What the file cannot carry is refused on saving, since the file could not be read back.
TEST(ScheduleFileTest, RefusesToFormatWhatCannotBeReadBack) {
  // A case damages one thing in a valid schedule. The lambdas in the table capture nothing, which
  // is what lets them convert to this plain function pointer.
  struct Case {
    const char* what;
    void (*spoil)(Schedule&);
    const char* message;
  };
  const Case CASES[] = {
      {"no subjects", [](Schedule& s) { s.SubjectCount = 0; }, "this schedule has 0"},
      {"a control character in a name", [](Schedule& s) { s.Subjects[1].Name.Assign("A\tB"); },
       "subject 1: the name holds a control character"},
      {"a control character in a code",
       [](Schedule& s) { s.Subjects[1].Courses[1].Code.Assign("\x1B[2J"); },
       "subject 1, course 1: the code holds a control character"},
      {"a weekday slot on another day",
       [](Schedule& s) {
         // Index 2 is the Wednesday slot but day 3 is Thursday. The file gives a weekday slot no
         // day of its own, so the contradiction could not be written down.
         s.Subjects[1].Courses[1].Slots[2] = {3, 900, 950};
       },
       "subject 1, course 1, slot \"Wed\": the slot is marked for another day"},
      {"a start at midnight",
       [](Schedule& s) {
         // 2400 is a valid finish but not a valid start, which must lie between 0:00 and 23:59.
         s.Subjects[1].Courses[1].Slots[0] = {0, 2400, 2400};
       },
       "slot \"Mon\": start 2400 or finish 2400 is not a time of day"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    // Every case begins with the same schedule, made from a fixed seed, so one case's damage does
    // not carry over into the next.
    Schedule s = RandomSchedule(5, {ScheduleProfile::Tiny});
    c.spoil(s);
    std::string text = "untouched", error;
    EXPECT_FALSE(FormatScheduleText(s, text, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The output is assigned on success only; a caller never gets half a text after a refusal.
    EXPECT_EQ(text, "untouched");
  }
}

// The message is compared as a substring, so a case can pin down just the place and the reason.
// The label appears in the trace when the case fails.
struct BadCase {
  const char* what;
  std::string text;
  const char* message;  // a piece of the refusal
};

std::string Subjects(int n) {
  std::string list = "[";
  // The comma goes before every entry but the first, so n entries have n - 1 commas and n = 0
  // gives an empty list.
  for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + R"({"name": "S", "courses": []})";
  return list + "]";
}

// Returns a whole file, unlike Subjects, which returns just the list for Header to wrap.
std::string Courses(int n) {
  std::string list = "[";
  for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + R"({"code": "C", "slots": {}})";
  return Header(R"([{"name": "S", "courses": )" + list + "]}]");
}

// Each text breaks a rule and names the message it must get. The limits are tried one past the
// edge: 11 subjects, 41 courses, a code of 13 characters, a start at 24:00, a finish at 24:01. For
// a bad tenth subject, the closing bracket of a list of nine is cut off and one more entry is
// appended, which shows that ten pass the count. Control characters are quoted in messages as "?",
// so that a message cannot carry them on to a terminal.
const BadCase BAD_CASES[] = {
    {"empty file", "", "not a valid JSON file (line 1, column 1"},
    {"not JSON", "name: Math 6\n", "not a valid JSON file"},
    {"cut short", Header("[{\"name\": \"S\",\n \"courses\": ["), "line 2"},
    {"not an object", "[1, 2]", "not a schedule file"},
    {"no format", R"({"version": 1, "subjects": []})", "\"format\" must be \"slotsmith-schedule\""},
    {"wrong format", R"({"format": "other", "version": 1, "subjects": []})", "not a schedule file"},
    {"wrong version", R"({"format": "slotsmith-schedule", "version": 2, "subjects": []})",
     "version 2 is not supported"},
    {"version as text", R"({"format": "slotsmith-schedule", "version": "1", "subjects": []})",
     "\"version\" is missing or not a whole number"},
    {"unknown key at the top",
     R"({"format": "slotsmith-schedule", "version": 1, "options": {}, "subjects": []})",
     "unknown key \"options\""},
    {"no subjects key", R"({"format": "slotsmith-schedule", "version": 1})",
     "\"subjects\" is missing"},
    {"no subjects", Header("[]"), "no subjects"},
    {"too many subjects", Header(Subjects(11)), "11 subjects; a schedule holds at most 10"},
    {"ten subjects are fine but the last is bad",
     Header(Subjects(9).substr(0, Subjects(9).size() - 1) + R"(,{"name": 5, "courses": []}])"),
     "subject 10: \"name\" must be a text, not a number"},
    {"too many courses", Courses(41), "subject 1: 41 courses; a subject holds at most 40"},
    {"subject not an object", Header("[7]"), "subject 1: a subject must be an object"},
    {"name missing", Header(R"([{"courses": []}])"), "subject 1: \"name\" is missing"},
    {"courses missing", Header(R"([{"name": "S"}])"), "subject 1: \"courses\" is missing"},
    {"courses not a list", Header(R"([{"name": "S", "courses": {}}])"),
     "subject 1: \"courses\" must be a list, not an object"},
    {"name too long", Header(R"([{"name": "Introduction to Modern Philosophy", "courses": []}])"),
     "subject 1: name \"Introduction to Modern Philosophy\" is longer than 30 characters"},
    {"code too long",
     Header(R"([{"name": "S", "courses": [{"code": "ABCDEFGHIJKLM", "slots": {}}]}])"),
     "subject 1, course 1: code \"ABCDEFGHIJKLM\" is longer than 12 characters"},
    {"name outside Latin-1", Header(R"([{"name": "Łódź", "courses": []}])"),
     "subject 1: name \"Łódź\" holds a character that the program cannot show (U+0141"},
    {"code outside Latin-1 as an escape",
     Header(R"([{"name": "S", "courses": [{"code": "A\u20ac", "slots": {}}]}])"), "U+20AC"},
    {"a tab in a name", Header(R"([{"name": "Art\t1", "courses": []}])"),
     "subject 1: name \"Art?1\" holds a control character (U+0009)"},
    {"an escape in a code",
     Header(R"([{"name": "S", "courses": [{"code": "A\u001b[2J", "slots": {}}]}])"),
     "subject 1, course 1: code \"A?[2J\" holds a control character (U+001B)"},
    {"a delete in a name", Header("[{\"name\": \"A\x7F\", \"courses\": []}]"), "(U+007F)"},
    {"invalid UTF-8", Header("[{\"name\": \"\xE9t\xE9\", \"courses\": []}]"),
     "not a valid JSON file"},
    {"unknown course key",
     Header(R"([{"name": "S", "courses": [{"code": "C", "slots": {}, "room": "B2"}]}])"),
     "subject 1, course 1: unknown key \"room\""},
    {"slots not an object", Header(R"([{"name": "S", "courses": [{"code": "C", "slots": []}]}])"),
     "subject 1, course 1: \"slots\" must be an object, not a list"},
    {"code missing", Header(R"([{"name": "S", "courses": [{"slots": {}}]}])"),
     "subject 1, course 1: \"code\" is missing"},
    {"unknown slot", OneCourse(R"({"Monday": {"start": "9:00", "finish": "9:50"}})"),
     "subject 1, course 1: unknown slot \"Monday\""},
    {"finish 25:10", OneCourse(R"({"Wed": {"start": "9:00", "finish": "25:10"}})"),
     "subject 1, course 1, slot \"Wed\": finish \"25:10\" is not a time"},
    {"minutes 75", OneCourse(R"({"Mon": {"start": "9:75", "finish": "10:00"}})"),
     "slot \"Mon\": start \"9:75\" is not a time"},
    {"no minutes", OneCourse(R"({"Mon": {"start": "9", "finish": "10:00"}})"),
     "start \"9\" is not a time"},
    {"one minute digit", OneCourse(R"({"Mon": {"start": "9:5", "finish": "10:00"}})"),
     "start \"9:5\" is not a time"},
    {"three hour digits", OneCourse(R"({"Mon": {"start": "009:05", "finish": "10:00"}})"),
     "start \"009:05\" is not a time"},
    {"a sign", OneCourse(R"({"Mon": {"start": "-1:00", "finish": "10:00"}})"),
     "start \"-1:00\" is not a time"},
    {"blanks", OneCourse(R"({"Mon": {"start": " 9:00", "finish": "10:00"}})"),
     "start \" 9:00\" is not a time"},
    {"start 24:00", OneCourse(R"({"Mon": {"start": "24:00", "finish": "24:00"}})"),
     "start \"24:00\" is not a time (H:MM, 0:00 to 23:59)"},
    {"finish 24:01", OneCourse(R"({"Mon": {"start": "23:00", "finish": "24:01"}})"),
     "finish \"24:01\" is not a time (H:MM, 0:00 to 24:00)"},
    {"time as a number", OneCourse(R"({"Mon": {"start": 900, "finish": "10:00"}})"),
     "slot \"Mon\": \"start\" must be a time such as \"9:00\", not a number"},
    {"finish missing", OneCourse(R"({"Tue": {"start": "9:00"}})"),
     "slot \"Tue\": \"finish\" is missing"},
    {"day on a weekday slot",
     OneCourse(R"({"Thu": {"day": "Fri", "start": "9:00", "finish": "9:50"}})"),
     "slot \"Thu\": \"day\" belongs to the special slots only"},
    {"special without a day", OneCourse(R"({"Special 1": {"start": "9:00", "finish": "9:50"}})"),
     "slot \"Special 1\": \"day\" is missing"},
    {"bad day", OneCourse(R"({"Special 2": {"day": "Monday", "start": "9:00", "finish": "9:50"}})"),
     "slot \"Special 2\": day \"Monday\" is not a day"},
    {"day as a number",
     OneCourse(R"({"Special 2": {"day": 0, "start": "9:00", "finish": "9:50"}})"),
     "slot \"Special 2\": \"day\" must be a day name, not a number"},
    {"unknown slot key", OneCourse(R"({"Fri": {"start": "9:00", "finish": "9:50", "room": "1"}})"),
     "slot \"Fri\": unknown key \"room\""},
    {"slot not an object", OneCourse(R"({"Fri": "9:00-9:50"})"),
     "slot \"Fri\": a slot must be an object"},
    {"a slot twice", OneCourse(R"({"Fri": {"start": "9:00", "finish": "9:50"},
                                   "Fri": {"start": "11:00", "finish": "11:50"}})"),
     "the key \"Fri\" appears twice"},
    {"the second course is bad",
     Header(
         R"([{"name": "S", "courses": [{"code": "C", "slots": {}}, {"code": "D", "slots": {"Sat": {"start": "8:00", "finish": "8:60"}}}]}])"),
     "subject 1, course 2, slot \"Sat\": finish \"8:60\" is not a time"},
};

// Files that cannot belong to the format and once took minutes: refused at the first element
// that shows it, with a message, up to the size limit.
std::string Repeated(const std::string& piece, std::size_t bytes) {
  // The result stays shorter than `bytes`: a piece of 3 characters with 10 bytes gives 9, but with
  // 9 bytes gives 6. The piece must not be empty, or the text would never grow and the loop never
  // end.
  std::string text;
  while (text.size() + piece.size() < bytes) text += piece;
  return text;
}

std::string ManyKeys(std::size_t bytes) {
  std::string text = "{";
  // `bytes` must be at least 16, because the subtraction is unsigned and would wrap. The last
  // entry may overshoot the loop's bound: one with a six-digit number has 14 characters, and the
  // closing piece adds 9, so the text can end a few bytes past `bytes`. The caller leaves room for
  // this.
  for (int i = 0; text.size() < bytes - 16; ++i) text += "\"k" + std::to_string(i) + "\": 0, ";
  return text + "\"end\": 0}";
}

std::string WithSample(const std::string& tail) {
  // What comes before the tail is a complete, valid file, so a refusal must be due to the tail.
  return OneCourse(R"({"Mon": {"start": "9:00", "finish": "9:50"}})") + tail;
}

const BadCase HOSTILE_CASES[] = {
    {"4 MB of empty objects in a list", "[" + Repeated("{},", MAX_SCHEDULE_FILE_BYTES - 3) + "{}]",
     "not a schedule file: it holds a list, not an object"},
    {"an object of 300,000 keys", ManyKeys(MAX_SCHEDULE_FILE_BYTES - 16),
     "an object with more than 32 keys cannot belong to a schedule file"},
    {"a million courses",
     Header(R"([{"name": "S", "courses": [)" + Repeated("{},", MAX_SCHEDULE_FILE_BYTES - 200) +
            "{}]}]"),
     "a list of more than 100 entries cannot belong to a schedule file"},
    {"nested a million deep", Repeated("{\"a\":", MAX_SCHEDULE_FILE_BYTES / 2 - 8) + "1",
     "values nested more than 7 deep cannot belong to a schedule file"},
    {"a NUL byte and garbage after a whole file", WithSample(std::string("\n\0garbage", 9)),
     "not a valid JSON file (line 2, column 1: a NUL byte, which no JSON text holds)"},
    {"a number too large for any type",
     R"({"format": "slotsmith-schedule", "version": 1e400, "subjects": []})",
     "not a valid JSON file (line 1, column 49: number overflow parsing '1e400')"},
    {"a character beyond the Basic Multilingual Plane",
     Header(R"([{"name": "\ud83d\ude00", "courses": []}])"),
     "(U+1F600; only Latin-1 characters can be used)"},
    {"a C1 control character in a name", Header(R"([{"name": "a\u0085b", "courses": []}])"),
     "name \"a?b\" holds a control character (U+0085)"},
    {"malformed UTF-8", Header("[{\"name\": \"\xFF\xFE\", \"courses\": []}]"),
     "ill-formed UTF-8 byte; last read: '\"\\xFF')"},
    // The library quotes what it last read whole; the message shows its beginning only.
    {"a 3 MB text with a bad escape",
     Header("[{\"name\": \"" + std::string(3 << 20, 'a') + "\\q\", \"courses\": []}]"),
     "forbidden character after backslash; last read: "
     "'\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...')"},
    {"a 3 MB number",
     R"({"format": "slotsmith-schedule", "version": )" + std::string(3 << 20, '7') + "}",
     "number overflow parsing '7777777777777777777777777777777777777777...')"},
};

TEST(ScheduleFileTest, RefusesHostileFilesAtTheFirstElementThatCannotBelong) {
  const Schedule before = Scribbled();
  for (const BadCase& c : HOSTILE_CASES) {
    SCOPED_TRACE(c.what);
    // Keeps the case meaningful: a text over the limit could be refused for its size alone and
    // would say nothing about the element inside it.
    ASSERT_LE(c.text.size(), MAX_SCHEDULE_FILE_BYTES);
    Schedule s = before;
    std::string error;
    EXPECT_FALSE(ParseScheduleText(c.text, s, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The JSON library begins its exception texts with this tag; the user should see the reason
    // without it.
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    // Two of the inputs make the library quote about 3 MB of what it read, so the bound shows that
    // the quotation is shortened.
    EXPECT_LT(error.size(), 200u) << error.substr(0, 200);
    unsigned beyond_latin1 = 0;
    // A message may quote a character outside Latin-1. The conversion then fails but counts it,
    // which is accepted here; a failure with a count of zero would mean that malformed bytes from
    // the file got into the message.
    EXPECT_TRUE(Utf8ToLatin1(error, &beyond_latin1) || beyond_latin1 != 0)
        << "no raw malformed bytes: " << error;
    EXPECT_TRUE(s == before);
  }
}

// The same contract as above for ordinary mistakes. Some cases go wrong late, such as a bad time
// in the second course, when the first one has already been read, and still nothing of the file
// may show in the schedule.
TEST(ScheduleFileTest, RefusesBadFilesNamingThePlaceAndLeavesTheScheduleAlone) {
  const Schedule before = Scribbled();
  for (const BadCase& c : BAD_CASES) {
    SCOPED_TRACE(c.what);
    Schedule s = before;
    std::string error;
    EXPECT_FALSE(ParseScheduleText(c.text, s, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(s == before);
  }
}

// Gives each test a fresh temporary folder, because the test framework builds a new fixture object
// for every test. Entry counts in the tests can therefore start from an empty folder.
class ScheduleFileOnDiskTest : public ::testing::Test {
 protected:
  static std::string Contents(const fs::path& path) {
    // Binary mode keeps the bytes as they are, so the result can be compared exactly with the
    // formatted text. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // The seed is fixed, so repeated calls stand for the same schedule. Tests that need a different
  // one to save over it use another seed.
  static Schedule Small() { return RandomSchedule(3, {ScheduleProfile::Tiny}); }

  // Must stay declared before dir_, whose initialiser reads it; members are initialised in the
  // order of declaration.
  const TempFolder folder_{"schedule_file_test"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(ScheduleFileOnDiskTest, SavesAndLoadsWithoutLeavingTemporaryFiles) {
  const fs::path file = dir_ / "schedule.json";
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(file, Small(), error)) << error;
  // The first save creates the file and this one replaces it, so both paths are covered before the
  // folder is checked for leftovers.
  ASSERT_TRUE(WriteScheduleFile(file, RandomSchedule(4, {ScheduleProfile::Tiny}), error)) << error;
  Schedule loaded;
  ASSERT_TRUE(ReadScheduleFile(file, loaded, error)) << error;
  std::string expected, text;
  // The same seed and profile must give the same schedule again, or the expected text would not
  // match the file.
  ASSERT_TRUE(FormatScheduleText(RandomSchedule(4, {ScheduleProfile::Tiny}), expected, error));
  EXPECT_EQ(Contents(file), expected);
  // The distance between the two iterators is the number of entries in the folder: the schedule
  // and nothing beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Tries failures at different stages: a schedule that cannot be formatted, then targets whose
// folder cannot be used, then a target that is a folder itself. After them the first file must
// still hold its old bytes.
TEST_F(ScheduleFileOnDiskTest, AFailedSaveLeavesTheOldFileWhole) {
  const fs::path file = dir_ / "schedule.json";
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(file, Small(), error)) << error;
  const std::string old_text = Contents(file);
  Schedule unsavable = Small();
  // 2500 is no time of day, so formatting refuses this schedule and the error names the slot.
  unsavable.Subjects[1].Courses[1].Slots[0] = {0, 2500, 2600};
  EXPECT_FALSE(WriteScheduleFile(file, unsavable, error));
  EXPECT_NE(error.find("subject 1, course 1, slot \"Mon\""), std::string::npos) << error;
  EXPECT_EQ(Contents(file), old_text);

  // The parent of this path is a regular file, so no file can be created beneath it.
  const fs::path not_a_folder = file / "inner.json";
  EXPECT_FALSE(WriteScheduleFile(not_a_folder, Small(), error));
  EXPECT_NE(error.find("not saved"), std::string::npos) << error;
  EXPECT_FALSE(WriteScheduleFile(dir_ / "missing" / "s.json", Small(), error));
  EXPECT_NE(error.find("cannot create a file in its folder"), std::string::npos) << error;
  EXPECT_FALSE(WriteScheduleFile(dir_, Small(), error));
  EXPECT_EQ(Contents(file), old_text);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ScheduleFileOnDiskTest, SavingThroughALinkReplacesTheFileItPointsTo) {
  const fs::path file = dir_ / "term.json";
  const fs::path link = dir_ / "schedule.json";
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(file, Small(), error)) << error;
  // The link's target is relative and is resolved from the folder of the link, not from the
  // current directory of the test.
  fs::create_symlink("term.json", link);
  const Schedule changed = RandomSchedule(4, {ScheduleProfile::Tiny});
  ASSERT_TRUE(WriteScheduleFile(link, changed, error)) << error;
  // Putting the new file in the link's own place would turn the link into a regular file and leave
  // term.json with the old schedule.
  EXPECT_TRUE(fs::is_symlink(link));
  std::string expected;
  ASSERT_TRUE(FormatScheduleText(changed, expected, error));
  EXPECT_EQ(Contents(file), expected);
  // Two entries are right here: the link and the file it points to.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(ScheduleFileOnDiskTest, AReadOnlyFolderRefusesTheSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into a read-only folder";
  const fs::path file = dir_ / "schedule.json";
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(file, Small(), error)) << error;
  const std::string old_text = Contents(file);
  // Without write permission no entry can be created or replaced in the folder. Read and execute
  // stay, so that Contents can still open the file afterwards.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(WriteScheduleFile(file, RandomSchedule(9, {ScheduleProfile::Tiny}), error));
  EXPECT_EQ(Contents(file), old_text);
}

TEST_F(ScheduleFileOnDiskTest, RefusesFilesThatCannotBeReadOrAreTooLarge) {
  struct Case {
    const char* what;
    fs::path path;
    const char* message;
    // Null for the cases that work on every system. Otherwise the case is skipped with a note
    // where the file is absent, as may happen in a container.
    const char* needs = nullptr;  // a file of the system the case needs
  };
  const fs::path large = dir_ / "large.json";
  {
    std::ofstream out(large, std::ios::binary);
    // One byte over the limit is enough. The inner block closes the stream, so the whole content
    // has reached the file before it is read.
    out << std::string(MAX_SCHEDULE_FILE_BYTES + 1, ' ');
  }
  const fs::path broken = dir_ / "broken.json";
  std::ofstream(broken) << "{";
  const fs::path fifo = dir_ / "pipe.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The two links point at each other, so following either never arrives at a file.
  fs::create_symlink("loop-b.json", dir_ / "loop-a.json");
  fs::create_symlink("loop-a.json", dir_ / "loop-b.json");
  fs::create_symlink("gone.json", dir_ / "dangling.json");
  const Case CASES[] = {
      {"missing", dir_ / "none.json", "none.json: cannot be read (No such file"},
      {"a folder", dir_, "is a folder"},
      // A named pipe without a writer would block a plain open for ever.
      {"a named pipe", fifo, "pipe.json: is a named pipe (FIFO), not a file"},
      {"a device", "/dev/zero", "/dev/zero: is a character device, not a file"},
      {"a link loop", dir_ / "loop-a.json", "loop-a.json: is a loop of symbolic links"},
      {"a dangling link", dir_ / "dangling.json",
       "dangling.json: is a symbolic link to a file that does not exist"},
      {"too large", large, "far too large"},
      {"not JSON", broken, "broken.json: not a valid JSON file"},
      // The kernel's files claim to be regular files of size 0.
      {"a file of /proc", "/proc/self/status",
       "/proc/self/status: is a file of the proc file system (/proc), not a regular file"},
      {"a link to a file of /sys", dir_ / "cpus.json", "is a file of the sys file system (/sys)",
       "/sys/devices/system/cpu/online"},
      // As root, reading it would wait for the kernel's next message for ever (and take it).
      {"a link to the kernel's log", dir_ / "kmsg.json", "is a file of the proc file system",
       "/proc/kmsg"},
  };
  // The table above holds only paths, so these links may be made after it, as long as they exist
  // before the loop. A link can be created even if its target is missing, and such a case is then
  // skipped.
  fs::create_symlink("/sys/devices/system/cpu/online", dir_ / "cpus.json");
  fs::create_symlink("/proc/kmsg", dir_ / "kmsg.json");
  const Schedule before = Small();
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    if (c.needs != nullptr && !fs::exists(c.needs)) {
      std::cout << "skipped: this system has no " << c.needs << "\n";
      continue;
    }
    Schedule s = before;
    std::string error;
    EXPECT_FALSE(ReadScheduleFile(c.path, s, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The schedule stays as it was whether the refusal comes from the kind of file, its size or
    // its content.
    EXPECT_TRUE(s == before);
  }
}

// Puts something other than a writable regular file in the target's place and expects the same
// refusal from the check beforehand and from the save itself, with no entry changed by either.
TEST_F(ScheduleFileOnDiskTest, SavesOnlyOntoRegularFilesAndNamesWhatElseStandsThere) {
  struct Case {
    const char* what;
    const char* name;
    const char* message;
  };
  ASSERT_EQ(::mkfifo((dir_ / "pipe.json").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder.json");
  fs::create_symlink("/dev/null", dir_ / "device.json");
  fs::create_symlink("gone.json", dir_ / "dangling.json");
  fs::create_symlink("loop-b.json", dir_ / "loop-a.json");
  fs::create_symlink("loop-a.json", dir_ / "loop-b.json");
  // The temporary stream is closed at the end of this statement, so the content is written before
  // the file is made read-only.
  std::ofstream(dir_ / "ro.json") << "kept";
  fs::permissions(dir_ / "ro.json", fs::perms(0444));
  const Case CASES[] = {
      {"a named pipe", "pipe.json", "pipe.json: not saved: it is a named pipe (FIFO), not a file"},
      {"a folder", "folder.json", "folder.json: not saved: it is a folder, not a file"},
      {"a link to a device", "device.json", "not saved: it is a character device, not a file"},
      {"a dangling link", "dangling.json",
       "not saved: it is a symbolic link to a file that does not exist"},
      {"a link loop", "loop-a.json", "not saved: it is a loop of symbolic links"},
      // Refused also for the superuser, who could write it: its owner protected it.
      {"a write-protected file", "ro.json", "ro.json: not saved: it is write-protected"},
  };
  // Lists each entry with its type. symlink_status looks at the link and not at its target, so a
  // link replaced by a regular file would show up as a different type.
  const auto kinds = [&] {
    std::string all;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      all += entry.path().filename().string() + " " +
             std::to_string(static_cast<int>(entry.symlink_status().type())) + "\n";
    }
    return all;
  };
  const std::string before = kinds();
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    std::string error;
    bool exists = false;
    // A caller may ask before it saves; the answer has to agree with what the save would say.
    EXPECT_FALSE(CheckScheduleTarget(dir_ / c.name, exists, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Without this, a save that set no message could pass on the one left by the check.
    error.clear();
    EXPECT_FALSE(WriteScheduleFile(dir_ / c.name, Small(), error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(error.find("unchanged"), std::string::npos) << "nothing was written: " << error;
  }
  EXPECT_EQ(kinds(), before) << "every entry is still what it was";
  EXPECT_EQ(Contents(dir_ / "ro.json"), "kept");
  // A save that followed the dangling link would have created its target.
  EXPECT_FALSE(fs::exists(dir_ / "gone.json"));
}

TEST_F(ScheduleFileOnDiskTest, ASaveKeepsModeOwnerAndGroup) {
  const fs::path file = dir_ / "shared.json";
  std::ofstream(file) << "{}";
  // The mode is set explicitly because the one a new file gets depends on the umask of whoever
  // runs the tests.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  // As the superuser the file is given to another user, whom the save must not lock out.
  const bool root = ::geteuid() == 0;
  // An ordinary user cannot give a file away, so there the test uses its own ids and the chown
  // changes nothing; the mode is still tested.
  const uid_t owner = root ? 65534 : ::geteuid();
  const gid_t group = root ? 65534 : ::getegid();
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(file, Small(), error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // st_mode also holds the type of the file; the mask leaves the permission bits together with the
  // set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);

  error.clear();
  bool exists = false;
  // A target that does not exist yet is a valid one: the check succeeds and reports the absence
  // through `exists`.
  EXPECT_TRUE(CheckScheduleTarget(dir_ / "new.json", exists, error)) << error;
  EXPECT_FALSE(exists);
  EXPECT_FALSE(WriteScheduleFile(dir_ / "missing" / "new.json", Small(), error));
  EXPECT_EQ(error.find("unchanged"), std::string::npos) << "there was no old file: " << error;
}

// The pid of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  // _exit ends the child at once, without running exit handlers or flushing buffers copied from
  // the parent, which could print the test's output twice.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Once waited for, the child is gone and not a zombie, so its id no longer names a process
  // unless the system hands it out again.
  return child;
}

// A killed save's temporary file is removed by a later save, but not one that another save may
// still be writing: one in another PID namespace (a container) or on another host sharing the
// folder over NFS, whose process id tells nothing here. Such a save holds a lock on its file,
// and a file is a leftover only when it is an hour old.
TEST_F(ScheduleFileOnDiskTest, ASaveRemovesTheTemporaryFilesOfEndedSavesOnly) {
  const std::string dead = std::to_string(EndedProcess());
  // A file goes only if its name fits the pattern, it is old and nobody holds its lock; the cases
  // take these conditions away one at a time.
  struct Case {
    std::string name;
    bool old;     // last written two hours ago
    bool locked;  // a save holds its lock
    bool removed;
  };
  // The pattern is a dot, the target's name, "-slotsmith-", a process id, a dash and six
  // characters. The second case belongs to another target, term.json, and is still cleared by a
  // save of schedule.json, since leftovers are looked for in the whole folder. The process id is
  // of an ended process throughout, so a file that stays does so for another reason.
  const Case CASES[] = {
      {".schedule.json-slotsmith-" + dead + "-a1B2c3", true, false, true},
      {".term.json-slotsmith-" + dead + "-zzzzzz", true, false, true},
      // Just made by a save this process cannot see, which has not locked it yet.
      {".schedule.json-slotsmith-" + dead + "-b1B2c3", false, false, false},
      // A slow save elsewhere.
      {".schedule.json-slotsmith-" + dead + "-c1B2c3", true, true, false},
      {".schedule.json.swp", true, false, false},  // another program's file
      {".schedule.json-slotsmith-" + dead + "-toolong", true, false, false},  // not our pattern
      {"schedule.json-slotsmith-" + dead + "-a1B2c3", true, false, false},    // not hidden
  };
  std::vector<int> locks;
  for (const Case& c : CASES) {
    const fs::path file = dir_ / c.name;
    std::ofstream(file) << "x";
    // Two hours is well past the limit of one hour, so the time the test takes cannot tip the
    // result.
    if (c.old) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(2));
    if (c.locked) {
      // flock belongs to the open file description, so a lock taken here also conflicts with one
      // that the save tries through its own descriptor. That lets this process play the part of
      // another save.
      locks.push_back(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
      ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
    }
  }
  std::string error;
  ASSERT_TRUE(WriteScheduleFile(dir_ / "schedule.json", Small(), error)) << error;
  // The locks must be held until the save has returned; closing a descriptor releases its lock,
  // and the slow save would then look like a leftover.
  for (const int fd : locks) ::close(fd);
  for (const Case& c : CASES) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
}

// The optional term: kept through a save, checked like the rest, and a file without one loads
// with none (also over a schedule that had one).
TEST(ScheduleFileTest, TheTermIsReadCheckedAndKept) {
  const std::string subjects = R"([{"name": "S", "courses": []}])";
  // Puts the term in as raw JSON before the subjects, so the cases can also pass a wrong type,
  // such as a plain string.
  const auto with_term = [&](const std::string& term) {
    return R"({"format": "slotsmith-schedule", "version": 1, "term": )" + term +
           R"(, "subjects": )" + subjects + "}";
  };
  Schedule s = Scribbled();
  std::string error;
  // Both values are at an edge: 29 February exists because 2028 is a leap year, and 60 is the
  // largest number of weeks accepted.
  ASSERT_TRUE(ParseScheduleText(with_term(R"({"start": "2028-02-29", "weeks": 60})"), s, error))
      << error;
  EXPECT_TRUE(s.Term.Given);
  EXPECT_EQ(s.Term.Start, (CalendarDate{2028, 2, 29}));
  EXPECT_EQ(s.Term.Weeks, 60);
  std::string text;
  ASSERT_TRUE(FormatScheduleText(s, text, error)) << error;
  EXPECT_NE(text.find("\"term\": {\n    \"start\": \"2028-02-29\",\n    \"weeks\": 60\n  }"),
            std::string::npos)
      << text;
  Schedule again = Scribbled();
  ASSERT_TRUE(ParseScheduleText(text, again, error)) << error;
  // Both schedules began as Scribbled, so even the records past the counts agree and the whole can
  // be compared at once.
  EXPECT_TRUE(s == again);
  // JSON does not set whole numbers apart from fractions, so 14.0 is accepted as 14, while 14.5 is
  // refused below.
  ASSERT_TRUE(ParseScheduleText(with_term(R"({"start": "2028-02-29", "weeks": 14.0})"), s, error))
      << error;
  EXPECT_EQ(s.Term.Weeks, 14);

  ASSERT_TRUE(ParseScheduleText(Header(subjects), s, error)) << error;
  // The term belongs to the file: loading one without it removes the term of the load before. The
  // limits, tested further down, behave the other way round.
  EXPECT_FALSE(s.Term.Given);
  ASSERT_TRUE(FormatScheduleText(s, text, error)) << error;
  // The word can come only from the key here, as the one subject is called "S" and has no courses.
  EXPECT_EQ(text.find("term"), std::string::npos) << text;

  struct Case {
    const char* term;
    const char* message;
  };
  // Covers dates that the calendar does not have, a form without leading zeros, years before the
  // range, wrong types, and weeks on either side of 1 to 60. Each must be refused with a message
  // that starts from the term or names the key.
  const Case BAD[] = {
      {R"({"start": "2027-02-29", "weeks": 14})",
       "term: start \"2027-02-29\" is not a date (YYYY-MM-DD, from 1900 to 9998)"},
      {R"({"start": "2026-9-7", "weeks": 14})", "term: start \"2026-9-7\" is not a date"},
      {R"({"start": "2026-09-31", "weeks": 14})", "term: start \"2026-09-31\" is not a date"},
      {R"({"start": "1899-12-31", "weeks": 14})", "is not a date"},
      {R"({"start": 20260907, "weeks": 14})", "term: \"start\" must be a date"},
      {R"({"start": "2026-09-07", "weeks": 0})",
       "term: weeks 0 is not a whole number from 1 to 60"},
      {R"({"start": "2026-09-07", "weeks": 61})", "term: weeks 61 is not"},
      {R"({"start": "2026-09-07", "weeks": 14.5})", "term: weeks 14.5 is not"},
      {R"({"start": "2026-09-07", "weeks": 1e300})", "term: weeks 1e+300 is not"},
      {R"({"start": "2026-09-07", "weeks": "14"})", "term: \"weeks\" must be a whole number"},
      {R"({"start": "2026-09-07"})", "term: \"weeks\" is missing"},
      {R"({"start": "2026-09-07", "weeks": 14, "end": "2026-12-18"})", "term: unknown key \"end\""},
      {R"("2026-09-07")", "term: the term must be an object"},
      // Its last week, Monday to Sunday, must end within the year 9999.
      {R"({"start": "9998-12-31", "weeks": 60})",
       "term: 60 weeks from 9998-12-31 would end on 10000-02-20, after 9999-12-31, the last day"},
      {R"({"start": "9998-12-31", "weeks": 53})", "would end on 10000-01-02, after 9999-12-31"},
  };
  // The last term that still fits. 9998-12-31 is a Thursday, so its first week ends on Sunday
  // 9999-01-03 and the 52nd on 9999-12-26; one week more ends on 10000-01-02. Changing the loaded
  // weeks to 53 then shows that saving applies the same bound as loading.
  ASSERT_TRUE(ParseScheduleText(with_term(R"({"start": "9998-12-31", "weeks": 52})"), s, error))
      << error;
  s.Term.Weeks = 53;
  EXPECT_FALSE(FormatScheduleText(s, text, error));
  EXPECT_NE(error.find("term: 53 weeks from 9998-12-31 would end on 10000-01-02"),
            std::string::npos)
      << error;

  const Schedule before = Scribbled();
  for (const Case& c : BAD) {
    SCOPED_TRACE(c.term);
    // A fresh copy for each case, so that a change made by one could not hide in the next.
    Schedule t = before;
    EXPECT_FALSE(ParseScheduleText(with_term(c.term), t, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(t == before);
  }
}

// The optional limits: read whole, kept through a save in the file's own words, checked with
// the place named; a file without the key keeps the limits the schedule holds (the student's
// own, as the options are), and a schedule without limits saves without the key.
TEST(ScheduleFileTest, TheLimitsAreReadCheckedAndKept) {
  const std::string subjects = R"([{"name": "S", "courses": []}])";
  // The limits go in as raw JSON, which lets the cases below pass a list or a string where an
  // object belongs.
  const auto with_limits = [&](const std::string& limits) {
    return R"({"format": "slotsmith-schedule", "version": 1, "limits": )" + limits +
           R"(, "subjects": )" + subjects + "}";
  };
  Schedule s = Scribbled();
  std::string error;
  ASSERT_TRUE(ParseScheduleText(
      with_limits(R"({"busy": [{"days": "Tue", "start": "18:00", "finish": "22:00"},
                               {"days": "MWF", "start": "0:00", "finish": "24:00"}],
                      "not_before": "9:00", "not_after": "17:00", "free": "Sat, Sun",
                      "lunch": {"from": "11:30", "to": "13:30", "minutes": 120}})"),
      s, error))
      << error;
  StudentLimits expected;
  // A DaySet has one bit per day, starting with Monday as bit 0: 0b10 is Tuesday, and 0b10101 is
  // Monday, Wednesday and Friday, read from "MWF". Times are hours times 100 plus minutes, as in
  // the slots.
  expected.Busy = {{DaySet{0b10}, 1800, 2200}, {DaySet{0b10101}, 0, 2400}};
  expected.NotBefore = 900;
  expected.NotAfter = 1700;
  // Bits 5 and 6, Saturday and Sunday.
  expected.Free = DaySet{0b1100000};
  expected.Lunch = LunchRule{1130, 1330, 120};
  EXPECT_EQ(s.Limits, expected);
  std::string text;
  ASSERT_TRUE(FormatScheduleText(s, text, error)) << error;
  for (const char* written : {R"("days": "Mon,Wed,Fri")", R"("not_before": "9:00")",
                              R"("free": "Sat,Sun")", R"("minutes": 120)"}) {
    // Days are saved in one form however they were typed: "MWF" comes back as "Mon,Wed,Fri", and
    // "Sat, Sun" loses its blank.
    EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
  }
  EXPECT_LT(text.find("\"limits\""), text.find("\"subjects\""));
  Schedule again = Scribbled();
  ASSERT_TRUE(ParseScheduleText(text, again, error)) << error;
  EXPECT_TRUE(s == again);
  // LimitsJsonText writes the same members without blanks or line breaks. The first 56 characters
  // reach exactly to the end of the first busy time.
  EXPECT_EQ(LimitsJsonText(s.Limits).substr(0, 56),
            R"({"busy":[{"days":"Tue","start":"18:00","finish":"22:00"})");

  // A whole number may be written with a fraction of zero, and is saved without it.
  ASSERT_TRUE(ParseScheduleText(
      with_limits(R"({"lunch": {"from": "11:30", "to": "13:30", "minutes": 30.0}})"), s, error))
      << error;
  EXPECT_EQ(s.Limits.Lunch, (LunchRule{1130, 1330, 30}));
  ASSERT_TRUE(FormatScheduleText(s, text, error)) << error;
  // The line break right after 30 shows that no ".0" was written.
  EXPECT_NE(text.find("\"minutes\": 30\n"), std::string::npos) << text;

  // Every member is optional; an empty object is no limits, written as no key.
  ASSERT_TRUE(ParseScheduleText(with_limits(R"({"free": "Fri"})"), s, error)) << error;
  EXPECT_EQ(s.Limits.Free, DaySet{0b10000});
  // The lunch rule of the load before is gone: limits in a file replace the old ones as a whole
  // and are not merged member by member.
  EXPECT_TRUE(s.Limits.Busy.empty() && !s.Limits.Lunch && !s.Limits.NotBefore);
  ASSERT_TRUE(ParseScheduleText(Header(subjects), s, error)) << error;
  // The file just loaded has no "limits" key, so Friday (bit 4) stays free from the load before.
  EXPECT_EQ(s.Limits.Free, DaySet{0b10000});
  // An empty object replaces them with none.
  for (const std::string& file :
       {with_limits("{}"), with_limits(R"({"busy": []})"), Header(subjects)}) {
    // The order of the three files matters. The empty object clears Friday; the file without the
    // key comes last and would have kept any limits still there, so it shows that none were left.
    ASSERT_TRUE(ParseScheduleText(file, s, error)) << error;
    EXPECT_FALSE(s.Limits.Any());
    ASSERT_TRUE(FormatScheduleText(s, text, error)) << error;
    EXPECT_EQ(text.find("limits"), std::string::npos) << text;
  }

  struct Case {
    const char* limits;
    const char* message;
  };
  // Busy times are counted from 1 in messages, so the fault in the second is reported as "busy 2".
  // A lunch window from 11:30 to 12:00 has room for 30 minutes, so 45 do not fit, and one from
  // 11:30 to 13:30 allows 120. If the window runs backwards, that is reported before the minutes,
  // even when they are wrong too, because the range in their message comes from the window. The
  // very large numbers must be quoted as given and not wrapped into a small or negative value.
  const Case BAD[] = {
      {R"({"busy": [{"days": "Tue", "start": "18:00", "finish": "22:00"},
                    {"days": "Tue", "start": "18:00", "finish": "25:00"}]})",
       "limits, busy 2: finish \"25:00\" is not a time (H:MM, 0:00 to 24:00)"},
      {R"({"busy": [{"days": "Tue", "start": "24:00", "finish": "24:00"}]})",
       "limits, busy 1: start \"24:00\" is not a time (H:MM, 0:00 to 23:59)"},
      {R"({"busy": [{"days": "Tue", "start": "22:00", "finish": "18:00"}]})",
       "limits, busy 1: the end 18:00 is not after the start 22:00"},
      {R"({"busy": [{"days": "Tue", "start": "18:00", "finish": "18:00"}]})",
       "the end 18:00 is not after the start 18:00"},
      {R"({"busy": [{"days": "Tuesday evenings", "start": "18:00", "finish": "22:00"}]})",
       "limits, busy 1: days \"Tuesday evenings\" is not a list of days"},
      {R"({"busy": [{"days": "", "start": "18:00", "finish": "22:00"}]})",
       "days \"\" is not a list of days"},
      {R"({"busy": [{"start": "18:00", "finish": "22:00"}]})",
       "limits, busy 1: \"days\" is missing"},
      {R"({"busy": [{"days": "Tue", "start": "18:00", "finish": "22:00", "why": "job"}]})",
       "limits, busy 1: unknown key \"why\""},
      {R"({"busy": {"days": "Tue", "start": "18:00", "finish": "22:00"}})",
       "limits: \"busy\" must be a list"},
      {R"({"busy": ["Tue 18:00-22:00"]})", "limits, busy 1: a busy time must be an object"},
      {R"({"not_before": "8"})", "limits: not_before \"8\" is not a time (H:MM, 0:00 to 23:59)"},
      {R"({"not_after": "24:30"})", "limits: not_after \"24:30\" is not a time"},
      {R"({"not_before": 900})", "limits: \"not_before\" must be a time"},
      {R"({"not_before": "17:00", "not_after": "9:00"})",
       "limits: not after 9:00 is not later than not before 17:00"},
      {R"({"free": "Fri, Sometimes"})", "limits: free \"Fri, Sometimes\" is not a list of days"},
      {R"({"lunch": {"from": "11:30", "to": "12:00", "minutes": 45}})",
       "limits, lunch: 45 minutes do not fit in 11:30-12:00 (from 1 to 30 minutes)"},
      // The minutes' messages name the window's range, as slotsmith-solve's do.
      {R"({"lunch": {"from": "11:30", "to": "13:30", "minutes": 0}})",
       "limits, lunch: 0 minutes do not fit in 11:30-13:30 (from 1 to 120 minutes)"},
      {R"({"lunch": {"from": "11:30", "to": "13:30", "minutes": -5}})",
       "limits, lunch: -5 minutes do not fit in 11:30-13:30"},
      {R"({"lunch": {"from": "11:30", "to": "13:30", "minutes": 1e30}})",
       "limits, lunch: 1e+30 minutes do not fit in 11:30-13:30"},
      {R"({"lunch": {"from": "11:30", "to": "13:30", "minutes": 18446744073709551615}})",
       "18446744073709551615 minutes do not fit"},
      {R"({"lunch": {"from": "11:30", "to": "13:30", "minutes": 30.5}})",
       "limits, lunch: minutes 30.5 is not a whole number of minutes (from 1 to 120 minutes)"},
      {R"({"lunch": {"from": "13:30", "to": "11:30", "minutes": 30.5}})",
       "limits, lunch: the end 11:30 is not after the start 13:30"},
      {R"({"lunch": {"from": "13:30", "to": "11:30", "minutes": 30}})",
       "limits, lunch: the end 11:30 is not after the start 13:30"},
      {R"({"lunch": {"from": "11:30", "to": "13:30"}})", "limits, lunch: \"minutes\" is missing"},
      {R"({"lunch": "11:30-13:30 30"})", "limits, lunch: the lunch rule must be an object"},
      {R"({"breakfast": "8:00"})", "limits: unknown key \"breakfast\""},
      {R"(["busy"])", "limits: the limits must be an object, not a list"},
  };
  const Schedule before = Scribbled();
  for (const Case& c : BAD) {
    SCOPED_TRACE(c.limits);
    Schedule t = before;
    EXPECT_FALSE(ParseScheduleText(with_limits(c.limits), t, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Also holds when the fault is in the second busy time: the first, already read, must not
    // reach the schedule.
    EXPECT_TRUE(t == before);
  }

  // Limits the file could not read back are not written.
  Schedule bad = RandomSchedule(5, {ScheduleProfile::Tiny});
  // Set directly in memory, since the parser would not let a busy time from 22:00 to 18:00
  // through. Saving has to find it and give the same reason as loading does.
  bad.Limits.Busy = {{DaySet{0b10}, 2200, 1800}};
  text = "untouched";
  EXPECT_FALSE(FormatScheduleText(bad, text, error));
  EXPECT_NE(error.find("limits, busy 1: the end 18:00 is not after the start 22:00"),
            std::string::npos)
      << error;
  EXPECT_EQ(text, "untouched");
}

}  // namespace
