#include "services/timetable_ics.h"

#include <cstdint>
#include <set>
#include <string_view>

#include "encoding/latin1.h"
#include "services/module_texts.h"
#include "services/regular_file.h"

namespace {

constexpr const char* CRLF = "\r\n";
constexpr std::size_t MAX_LINE_BYTES = 75;
constexpr TimeOfDay MIDNIGHT = 2400;

// A name or code without its padding, in UTF-8.
std::string Shown(const std::string& latin1) {
  return Latin1ToUtf8(WithoutPadding(latin1));
}

// A TEXT value: backslash, semicolon, comma and line breaks escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

// One content line, folded so that no line holds more than 75 bytes: a continuation starts
// with a blank, and a UTF-8 character is never cut.
void AddLine(std::string& out, std::string_view line) {
  std::size_t limit = MAX_LINE_BYTES;
  while (line.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += CRLF;
    out += ' ';
    line.remove_prefix(cut);
    limit = MAX_LINE_BYTES - 1;  // the blank counts
  }
  out.append(line);
  out += CRLF;
}

std::string DateValue(const CalendarDate& d) {
  return std::to_string(d.Year) + TwoDigits(d.Month) + TwoDigits(d.Day);
}

// A floating local date and time: 24:00 is midnight at the end of the day.
std::string LocalDateTime(const CalendarDate& day, TimeOfDay t) {
  if (t == MIDNIGHT) return DateValue(AddDays(day, 1)) + "T000000";
  return DateValue(day) + "T" + TwoDigits(t / 100) + TwoDigits(t % 100) + "00";
}

std::string UtcStamp(std::time_t stamp) {
  std::tm utc{};
  gmtime_r(&stamp, &utc);
  const CalendarDate day{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
  return DateValue(day) + "T" + TwoDigits(utc.tm_hour) + TwoDigits(utc.tm_min) +
         TwoDigits(utc.tm_sec) + "Z";
}

bool IsTimeOfDay(TimeOfDay t, bool finish) {
  return t >= 0 && t % 100 <= 59 && (finish ? t <= MIDNIGHT : t < MIDNIGHT);
}

// FNV-1a, 64 bits: the same texts give the same number on every machine and in every edition.
std::uint64_t Hash(std::string_view text, std::uint64_t h = 0xcbf29ce484222325ull) {
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string Hex(std::uint64_t value) {
  constexpr char DIGITS[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = DIGITS[value & 15];
  return out;
}

}  // namespace

CalendarTerm ChooseTerm(const TermDates& file, const std::optional<CalendarDate>& start,
                        const std::optional<int>& weeks, const CalendarDate& today) {
  CalendarTerm term;
  if (start) {
    term.Start = *start;
  } else if (file.Given) {
    term.Start = file.Start;
  } else {
    term.Start = ComingMonday(today);
    term.StartDefaulted = true;
  }
  if (weeks) {
    term.Weeks = *weeks;
  } else if (file.Given) {
    term.Weeks = file.Weeks;
  } else {
    term.Weeks = DEFAULT_TERM_WEEKS;
    term.WeeksDefaulted = true;
  }
  return term;
}

std::string TermText(const CalendarTerm& term) {
  const std::string weeks = std::to_string(term.Weeks) + (term.Weeks == 1 ? " week" : " weeks");
  const std::string date = IsoDateText(term.Start);
  if (term.StartDefaulted) {
    return weeks + " from the coming Monday, " + date +
           (term.WeeksDefaulted ? " (no term given)" : " (no start given)");
  }
  return weeks + " from " + DAY_NAMES_IN_FULL[WeekdayOf(term.Start)] + " " + date +
         (term.WeeksDefaulted ? " (no length given)" : "");
}

bool TimetableIcs(const Schedule& schedule, const ChoiceVector& choice, int position,
                  const CalendarTerm& term, std::time_t stamp, std::string& text,
                  std::string& error) {
  if (!TermEndsInTime(term.Start, term.Weeks)) {
    error = "the term: " + TermTooLate(term.Start, term.Weeks);
    return false;
  }
  const CalendarDate first_monday = AddDays(term.Start, -WeekdayOf(term.Start));
  const std::string dtstamp = UtcStamp(stamp);
  std::string events;
  std::set<std::string> uids;
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Subject& subject = schedule.Subjects[i];
    const int k = choice[static_cast<std::size_t>(i)];
    if (k < 1 || k > subject.CourseCount) {
      error = "subject " + std::to_string(i) + " has no course " + std::to_string(k);
      return false;
    }
    const Course& course = subject.Courses[k];
    const std::string name = Shown(subject.Name.Str());
    const std::string code = Shown(course.Code.Str());
    for (int j = 0; j < SLOT_COUNT; ++j) {
      const TimeSlot& slot = course.Slots[j];
      if (slot.Day >= WEEKDAY_COUNT) continue;  // unused
      if (!IsTimeOfDay(slot.Start, false) || !IsTimeOfDay(slot.Finish, true)) {
        error = "subject " + std::to_string(i) + ", course " + std::to_string(k) + ", slot \"" +
                SLOT_NAMES[j] + "\" holds a time that is not a time of day";
        return false;
      }
      // The same subject name and code twice in one schedule would give two events one UID;
      // the subject's number then tells them apart.
      const std::string key =
          name + '\0' + code + '\0' + SLOT_NAMES[j] + '\0' + IsoDateText(term.Start);
      std::string uid = Hex(Hash(key)) + "@slotsmith";
      if (!uids.insert(uid).second) {
        uid = Hex(Hash(std::to_string(i), Hash(key))) + "@slotsmith";
        uids.insert(uid);
      }
      const CalendarDate day = AddDays(first_monday, slot.Day);
      AddLine(events, "BEGIN:VEVENT");
      AddLine(events, "UID:" + uid);
      AddLine(events, "DTSTAMP:" + dtstamp);
      AddLine(events, "DTSTART:" + LocalDateTime(day, slot.Start));
      // A class that does not end after it begins (the checks before the search question it)
      // is an event of no length: DTEND must lie after DTSTART.
      if (slot.Finish > slot.Start) AddLine(events, "DTEND:" + LocalDateTime(day, slot.Finish));
      AddLine(events, "RRULE:FREQ=WEEKLY;COUNT=" + std::to_string(term.Weeks));
      AddLine(events, "SUMMARY:" + Escaped(code.empty() ? name : name + " (" + code + ")"));
      // The slot as the screens and the printed page name it ("Lab 1"); the UID keeps the
      // data file's name, so that it stays the same.
      AddLine(events, "DESCRIPTION:" + Escaped("Subject: " + name + "\nCourse: " + code +
                                               "\nSlot: " + std::string(SLOT_ROW_LABELS[j])));
      AddLine(events, "TRANSP:OPAQUE");
      AddLine(events, "END:VEVENT");
    }
  }
  if (events.empty()) {
    error = "the combination has no class to put in a calendar";
    return false;
  }
  text.clear();
  AddLine(text, "BEGIN:VCALENDAR");
  AddLine(text, "VERSION:2.0");
  AddLine(text, "PRODID:-//Slotsmith//Timetable//EN");
  AddLine(text, "CALSCALE:GREGORIAN");
  AddLine(text, "METHOD:PUBLISH");
  AddLine(text, "X-WR-CALNAME:" + Escaped("Timetable: combination " + std::to_string(position)));
  text += events;
  AddLine(text, "END:VCALENDAR");
  return true;
}

bool WriteCalendarFile(const std::string& path, const std::string& text, std::string& error) {
  return ReplaceFile(path, text, LinkRule::Replace, error);
}
