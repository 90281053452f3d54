/*
 * Converts a whole schedule between its JSON text and a Schedule in memory. Reading runs in two
 * passes over the text: ShapeCheck first limits depth, sizes and duplicate keys, then the tree is
 * built and ReadSubject, ReadCourse and ReadSlot walk down it, filling a copy that replaces the
 * caller's schedule only when everything has passed. A refusal sets the error once, with its
 * place, and travels up as false. Writing applies matching checks so that its output can be read
 * again. Subjects and courses are numbered from 1 in memory, while JSON lists start at 0.
 */
#include "services/schedule_file.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "model/week_text.h"
#include "private/file_json.h"
#include "private/limits_file.h"

namespace {

using namespace file_json;

constexpr const char* FORMAT_NAME = "slotsmith-schedule";
// Compared for equality when reading, so raising it makes files of the earlier version refused
// unless the reader is changed with it.
constexpr int FORMAT_VERSION = 1;
// Slots 0 to 6 are Mon to Sun, and their index is also their Day. From 7 on come the special
// slots, whose Day is chosen freely and stored in the file.
constexpr int FIRST_SPECIAL_SLOT = 7;

// A control character of Latin-1: C0 (below U+0020), DEL, or C1 (U+0080 to U+009F).
bool IsControl(char c) {
  // Without the cast, a platform with signed char would see 0xE9 (e with an acute accent) as
  // negative, and so as below 0x20.
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
}

// At least four hexadecimal digits, more when the value needs them (U+1F600).
std::string Hex(unsigned value) {
  constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  for (int shift = 28; shift >= 0; shift -= 4) {
    // Goes through the digits from the highest; the last four are always written, higher ones only
    // from the first that is not zero. 0x85 gives "0085" and 0x1F600 gives "1F600".
    if (shift < 16 || (value >> shift) != 0 || !out.empty()) out += DIGITS[(value >> shift) & 0xF];
  }
  return out;
}

// A text of at most `capacity` Latin-1 characters.
bool ReadText(const Json& value, const char* what, int capacity, const std::string& place,
              std::string& out, std::string& error) {
  // Needs a value that holds a string; callers get it from Field with is_string.
  const std::string& utf8 = value.get_ref<const std::string&>();
  unsigned bad = 0;
  const std::optional<std::string> latin1 = Utf8ToLatin1(utf8, &bad);
  if (!latin1) {
    return Refuse(error, place,
                  std::string(what) + " " + Quoted(utf8) + " holds a character that the program " +
                      "cannot show (U+" + Hex(bad) + "; only Latin-1 characters can be used)");
  }
  out = *latin1;
  // The entry field takes no control characters, so a name or code never holds one.
  for (char c : out) {
    if (IsControl(c)) {
      return Refuse(error, place,
                    std::string(what) + " " + Quoted(utf8) + " holds a control character (U+" +
                        Hex(static_cast<unsigned char>(c)) + "), which a " + what + " cannot hold");
    }
  }
  // Measured after the conversion, so it counts characters and not UTF-8 bytes: an accented letter
  // takes two bytes in the file but counts once. Trailing blanks count too. Callers copy the text
  // into fixed records and rely on this limit.
  if (static_cast<int>(out.size()) > capacity) {
    return Refuse(error, place,
                  std::string(what) + " " + Quoted(utf8) + " is longer than " +
                      std::to_string(capacity) + " characters");
  }
  return true;
}

bool ReadSlot(const Json& value, int slot, const std::string& place, TimeSlot& out,
              std::string& error) {
  if (!value.is_object()) {
    return Refuse(error, place,
                  "a slot must be an object with \"start\" and \"finish\", not " + TypeName(value));
  }
  const bool special = slot >= FIRST_SPECIAL_SLOT;
  if (special) {
    if (!OnlyKnownKeys(value, {"day", "start", "finish"}, place, error)) return false;
  } else {
    // Asked before OnlyKnownKeys, which would also refuse the key but only call it unknown,
    // without saying why.
    if (value.contains("day")) {
      return Refuse(
          error, place,
          "\"day\" belongs to the special slots only (this slot is always on its own day)");
    }
    if (!OnlyKnownKeys(value, {"start", "finish"}, place, error)) return false;
  }
  // Setting the day is what marks the slot as used, since ReadCourse has cleared it before. For a
  // special slot this value is only provisional and is replaced below.
  out.Day = static_cast<std::uint8_t>(slot);
  if (special) {
    const Json* day = Field(value, "day", &Json::is_string, "a day name", place, error);
    if (day == nullptr) return false;
    const std::string& name = day->get_ref<const std::string&>();
    int found = -1;
    // Only the first seven names are tried, so "Special 1" is not taken for a day. The match is
    // exact: "Tue" gives 1, "tue" is refused.
    for (int d = 0; d < 7; ++d) {
      if (name == SLOT_NAMES[d]) found = d;
    }
    if (found < 0) {
      return Refuse(error, place,
                    "day " + Quoted(name) + " is not a day (Mon, Tue, Wed, Thu, Fri, Sat, Sun)");
    }
    out.Day = static_cast<std::uint8_t>(found);
  }
  // Start is read first, so when both times are bad the refusal names the start. The two are not
  // compared with each other.
  for (const bool finish : {false, true}) {
    const char* key = finish ? "finish" : "start";
    const Json* field =
        Field(value, key, &Json::is_string, "a time such as \"9:00\"", place, error);
    if (field == nullptr) return false;
    const std::string& text = field->get_ref<const std::string&>();
    const std::optional<TimeOfDay> time = ParseClockText(text, finish);
    if (!time) {
      return Refuse(error, place,
                    std::string(key) + " " + Quoted(text) + " is not a time (H:MM, 0:00 to " +
                        (finish ? "24:00)" : "23:59)"));
    }
    (finish ? out.Finish : out.Start) = *time;
  }
  return true;
}

bool ReadCourse(const Json& value, const std::string& place, Course& out, std::string& error) {
  if (!value.is_object()) {
    return Refuse(error, place, "a course must be an object, not " + TypeName(value));
  }
  if (!OnlyKnownKeys(value, {"code", "slots"}, place, error)) return false;
  const Json* code = Field(value, "code", &Json::is_string, "a text", place, error);
  if (code == nullptr) return false;
  std::string text;
  if (!ReadText(*code, "code", CODE_LENGTH, place, text, error)) return false;
  // Fills the whole field before the text goes over its beginning, so nothing of an earlier,
  // longer code remains. The copy loop stays in range because ReadText has held the text to
  // CODE_LENGTH.
  out.Code.Fill(CODE_LENGTH);
  for (std::size_t i = 0; i < text.size(); ++i) out.Code.Chars[i] = text[i];
  const Json* slots = Field(value, "slots", &Json::is_object, "an object", place, error);
  if (slots == nullptr) return false;
  // The record may still hold a course of the schedule that was in memory. Without this, a slot
  // the file leaves out would keep its old times.
  for (TimeSlot& slot : out.Slots) ClearSlot(slot);
  // The key decides which slot is filled, so the file may list them in any order. ShapeCheck has
  // already refused a key given twice.
  for (const auto& item : slots->items()) {
    int slot = -1;
    for (int j = 0; j < SLOT_COUNT; ++j) {
      if (item.key() == SLOT_NAMES[j]) slot = j;
    }
    if (slot < 0) {
      return Refuse(
          error, place,
          "unknown slot " + Quoted(item.key()) +
              " (expected Mon, Tue, Wed, Thu, Fri, Sat, Sun, \"Special 1\", \"Special 2\")");
    }
    const std::string slot_place = place + ", slot \"" + SLOT_NAMES[slot] + "\"";
    if (!ReadSlot(item.value(), slot, slot_place, out.Slots[slot], error)) return false;
  }
  return true;
}

bool ReadSubject(const Json& value, const std::string& place, Subject& out, std::string& error) {
  if (!value.is_object()) {
    return Refuse(error, place, "a subject must be an object, not " + TypeName(value));
  }
  if (!OnlyKnownKeys(value, {"name", "courses"}, place, error)) return false;
  const Json* name = Field(value, "name", &Json::is_string, "a text", place, error);
  if (name == nullptr) return false;
  std::string text;
  if (!ReadText(*name, "name", NAME_LENGTH, place, text, error)) return false;
  out.Name.Fill(NAME_LENGTH);
  for (std::size_t i = 0; i < text.size(); ++i) out.Name.Chars[i] = text[i];
  const Json* courses = Field(value, "courses", &Json::is_array, "a list", place, error);
  if (courses == nullptr) return false;
  // Must come before the count is narrowed to 8 bits and before the loop below indexes Courses,
  // which has no check of its own.
  if (courses->size() > MAX_COURSES) {
    return Refuse(error, place,
                  std::to_string(courses->size()) + " courses; a subject holds at most " +
                      std::to_string(MAX_COURSES));
  }
  out.CourseCount = static_cast<std::uint8_t>(courses->size());
  for (std::size_t k = 0; k < courses->size(); ++k) {
    const std::string course_place = place + ", course " + std::to_string(k + 1);
    // List entry 0 goes to Courses[1]. If the file has 5 courses where memory had 8, records 6 to
    // 8 keep their old contents and only CourseCount hides them.
    if (!ReadCourse((*courses)[k], course_place, out.Courses[k + 1], error)) return false;
  }
  return true;
}

// The optional "term": {"start": "YYYY-MM-DD", "weeks": W}.
bool ReadTerm(const Json& value, TermDates& out, std::string& error) {
  const std::string place = "term";
  if (!value.is_object()) {
    return Refuse(
        error, place,
        "the term must be an object with \"start\" and \"weeks\", not " + TypeName(value));
  }
  if (!OnlyKnownKeys(value, {"start", "weeks"}, place, error)) return false;
  const Json* start =
      Field(value, "start", &Json::is_string, "a date such as \"2026-09-07\"", place, error);
  if (start == nullptr) return false;
  const std::string& text = start->get_ref<const std::string&>();
  const std::optional<CalendarDate> date = ParseIsoDate(text);
  if (!date) {
    return Refuse(error, place,
                  "start " + Quoted(text) + " is not a date (YYYY-MM-DD, from " +
                      std::to_string(MIN_TERM_YEAR) + " to " + std::to_string(MAX_TERM_YEAR) + ")");
  }
  const Json* weeks = Field(value, "weeks", &Json::is_number, "a whole number", place, error);
  if (weeks == nullptr) return false;
  const std::optional<long long> whole = WholeNumber(*weeks);
  // 15.0 is accepted as 15; 15.5 gives nothing and is refused. Very large numbers arrive capped,
  // so they fail the range test and the cast below cannot overflow.
  if (!whole || *whole < MIN_TERM_WEEKS || *whole > MAX_TERM_WEEKS) {
    return Refuse(error, place,
                  "weeks " + weeks->dump() + " is not a whole number from " +
                      std::to_string(MIN_TERM_WEEKS) + " to " + std::to_string(MAX_TERM_WEEKS));
  }
  const int count = static_cast<int>(*whole);
  // A start and a length that are each valid can still end too late together, so this is asked
  // last.
  if (!TermEndsInTime(*date, count)) return Refuse(error, place, TermTooLate(*date, count));
  // The true is the Given flag, which tells a term that was read from the default one.
  out = {true, *date, count};
  return true;
}

// Line and column (from 1) of byte `offset` of the text.
std::string Position(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's reason for a refusal, without its internal error id, with the piece of the
// text it quotes at its end ("last read: '...'", "number overflow parsing '...'") cut as
// Quoted cuts, and bytes that are not plain ASCII written as \xNN (the piece may be malformed
// UTF-8).
std::string LibraryReason(const std::string& what) {
  std::string reason = what;
  if (reason.rfind("[json.exception.", 0) == 0) reason = reason.substr(reason.find("] ") + 2);
  // The library's own "line ..., column ...: " is cut off because parse_error puts the result of
  // Position in front. A message without that part is kept as it is.
  const std::size_t column = reason.find("column");
  if (column != std::string::npos && reason.find(": ", column) != std::string::npos) {
    reason = reason.substr(reason.find(": ", column) + 2);
  }
  for (const std::string_view mark : {"last read: '", "parsing '"}) {
    const std::size_t at = reason.find(mark);
    // Means nothing when the mark was not found, so it may be used only after the test on the next
    // line.
    const std::size_t start = at + mark.size();
    // The piece is shortened only when its closing quote ends the message; otherwise its end is
    // not known and the message stays whole.
    if (at == std::string::npos || reason.size() <= start || reason.back() != '\'') continue;
    const std::string_view piece(reason.data() + start, reason.size() - 1 - start);
    const std::size_t cut = QuotedLength(piece);
    if (cut < piece.size()) reason = reason.substr(0, start + cut) + "...'";
    break;
  }
  std::string shown;
  for (const char c : reason) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || u < 0x20 || u == 0x7F) {
      // Hex writes at least four digits, so the first two are dropped: 0xE9 gives "00E9" and then
      // \xE9.
      shown += "\\x" + Hex(u).substr(2);
    } else {
      shown += c;
    }
  }
  return shown;
}

// Reads the text's shape as the parser goes, before any value is built, and stops at the first
// thing that cannot belong to a schedule file: a list at the top, containers nested deeper or
// holding more entries than the format has room for, a key twice in one object. So that any
// file up to the size limit is refused or read at once: a hostile file of a million empty
// objects or half a million keys never reaches the tree (nor its ordered objects, which insert
// a key by searching the ones before it). The tree is then built from a text that is known to
// be small in every container.
class ShapeCheck : public nlohmann::json_sax<Json> {
 public:
  // Keeps only a view, used to work out positions for refusals, so the text must outlive the
  // check.
  explicit ShapeCheck(std::string_view text) : text_(text) {}
  const std::string& Refusal() const { return refusal_; }

  // Single values are only counted here, whatever their kind; the Read functions check kinds
  // later, on the tree.
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& key) override {
    // The parser reports a key only inside an object, so there is always an open container here.
    Container& object = open_.back();
    if (++object.Entries > MAX_OBJECT_KEYS) {
      return Stop("an object with more than " + std::to_string(MAX_OBJECT_KEYS) +
                  " keys cannot belong to a schedule file");
    }
    // A plain search is enough, as the limit just above keeps the list of keys short.
    if (std::find(object.Keys.begin(), object.Keys.end(), key) != object.Keys.end()) {
      // The reader would otherwise keep only the last one without a word.
      return Stop("the key " + Quoted(key) + " appears twice in one object");
    }
    object.Keys.push_back(key);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    // The library counts the bytes it has read, so the offending byte is one before `position`; 0
    // is kept from wrapping round.
    return Stop("not a valid JSON file (" + Position(text_, position ? position - 1 : 0) + ": " +
                LibraryReason(e.what()) + ")");
  }

 private:
  // Root object, subjects, a subject, its courses, a course, its slots, a slot.
  static constexpr std::size_t MAX_DEPTH = 7;
  static constexpr std::size_t MAX_OBJECT_KEYS = 32;    // the most the format has is 9
  static constexpr std::size_t MAX_LIST_ENTRIES = 100;  // the most it has is 40

  // Entries counts keys for an object and values for a list; Keys is filled for objects only.
  struct Container {
    bool Object = false;
    std::size_t Entries = 0;
    std::vector<std::string> Keys;
  };

  bool Stop(const std::string& why) {
    // The first reason is kept. The false that every handler passes on makes sax_parse stop at
    // once.
    if (refusal_.empty()) refusal_ = why;
    return false;
  }
  // A value in a list counts as one of its entries.
  bool Value() {
    // Values in an object were already counted by their keys. A single value at the top also
    // passes here and is refused later by ParseScheduleText, which can name its type.
    if (open_.empty() || open_.back().Object) return true;
    // The 100th entry still passes, the 101st stops the parse.
    if (++open_.back().Entries > MAX_LIST_ENTRIES) {
      return Stop("a list of more than " + std::to_string(MAX_LIST_ENTRIES) +
                  " entries cannot belong to a schedule file");
    }
    return true;
  }
  bool Open(bool object) {
    if (open_.empty() && !object) {
      return Stop("not a schedule file: it holds a list, not an object");
    }
    // Called before the push, so that the new container counts as an entry of the list around it
    // and not of itself.
    if (!Value()) return false;
    // Tested before the push: with seven containers open, a slot being the seventh, an eighth is
    // refused.
    if (open_.size() == MAX_DEPTH) {
      return Stop("values nested more than " + std::to_string(MAX_DEPTH) +
                  " deep cannot belong to a schedule file");
    }
    open_.push_back({object, 0, {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  std::vector<Container> open_;
  std::string refusal_;
};

// Parses JSON without exceptions escaping, checking its shape first (see ShapeCheck). A NUL
// byte is refused where it stands: the parser would take it for the end of the text.
bool ParseJson(std::string_view text, Json& root, std::string& error) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) {
    return Refuse(error, "",
                  "not a valid JSON file (" + Position(text, nul) +
                      ": a NUL byte, which no JSON text holds)");
  }
  ShapeCheck shape(text);
  if (!Json::sax_parse(text.begin(), text.end(), &shape)) {
    return Refuse(error, "", shape.Refusal().empty() ? "not a valid JSON file" : shape.Refusal());
  }
  // The second pass builds the tree; the last argument turns exceptions off, so a failure comes
  // back as a discarded value.
  root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) return Refuse(error, "", "not a valid JSON file");
  return true;
}

bool IsTimeOfDay(TimeOfDay t, bool finish) {
  // Times are hours * 100 + minutes, so 1260 is refused for its minutes; 2400 is accepted only as
  // a finish.
  if (t < 0 || t % 100 > 59) return false;
  return finish ? t <= 2400 : t <= 2359;
}

// The text of a name or a code for the file: its characters without the trailing blanks.
std::string FileText(const std::string& latin1) {
  // A name of blanks alone is written as "", which ReadSubject accepts and pads again.
  return Latin1ToUtf8(WithoutPadding(latin1));
}

}  // namespace

bool ParseScheduleText(std::string_view text, Schedule& schedule, std::string& error) {
  Json root;
  if (!ParseJson(text, root, error)) return false;
  if (!root.is_object()) {
    return Refuse(error, "", "not a schedule file: it holds " + TypeName(root) + ", not an object");
  }
  // Format and version are checked before unknown keys, so a file of another kind or version is
  // refused as such and not for the first key it happens to have.
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string() ||
      format->get_ref<const std::string&>() != FORMAT_NAME) {
    return Refuse(error, "",
                  std::string("not a schedule file: \"format\" must be \"") + FORMAT_NAME + "\"");
  }
  const auto version = root.find("version");
  // Stricter than the other whole numbers of the file: 1.0 is refused here, because it is stored
  // as a floating-point value.
  if (version == root.end() || !version->is_number_integer()) {
    return Refuse(error, "", "\"version\" is missing or not a whole number");
  }
  if (*version != FORMAT_VERSION) {
    return Refuse(error, "",
                  "version " + version->dump() + " is not supported (this program reads version " +
                      std::to_string(FORMAT_VERSION) + ")");
  }
  if (!OnlyKnownKeys(root, {"format", "version", "term", "limits", "subjects"}, "", error)) {
    return false;
  }
  // Stays not Given when the file has no term, and still replaces the term in memory below.
  TermDates term;
  if (const auto found = root.find("term"); found != root.end()) {
    if (!ReadTerm(*found, term, error)) return false;
  }
  // Being optional, it keeps a missing key apart from "limits": {}: the first leaves the limits in
  // memory alone, the second clears them.
  std::optional<StudentLimits> limits;
  if (const auto found = root.find("limits"); found != root.end()) {
    limits.emplace();
    if (!ReadLimits(*found, *limits, error)) return false;
  }
  const Json* subjects = Field(root, "subjects", &Json::is_array, "a list", "", error);
  if (subjects == nullptr) return false;
  if (subjects->empty()) return Refuse(error, "", "the file has no subjects (1 to 10 are needed)");
  // Must come before the count is narrowed to 8 bits and before Subjects is indexed below.
  if (subjects->size() > MAX_SUBJECTS) {
    return Refuse(error, "",
                  "the file has " + std::to_string(subjects->size()) +
                      " subjects; a schedule holds at most " + std::to_string(MAX_SUBJECTS));
  }
  // Everything goes into a copy first, so a refusal leaves the caller's schedule untouched.
  auto loaded = std::make_unique<Schedule>(schedule);
  loaded->SubjectCount = static_cast<std::uint8_t>(subjects->size());
  loaded->Term = term;
  // The limits are the student's own week, as the options are: a file's limits replace the
  // ones in memory, and a file without the key keeps them.
  if (limits) loaded->Limits = std::move(*limits);
  for (std::size_t i = 0; i < subjects->size(); ++i) {
    const std::string place = "subject " + std::to_string(i + 1);
    if (!ReadSubject((*subjects)[i], place, loaded->Subjects[i + 1], error)) return false;
  }
  // The one place where the caller's schedule changes. What the file does not carry, such as
  // records past the counts, comes back from the copy unchanged.
  schedule = *loaded;
  return true;
}

bool FormatScheduleText(const Schedule& schedule, std::string& text, std::string& error) {
  // The same bounds as in ParseScheduleText; they also keep the loop below within Subjects.
  if (schedule.SubjectCount < 1 || schedule.SubjectCount > MAX_SUBJECTS) {
    return Refuse(error, "",
                  "a schedule file holds 1 to 10 subjects, this schedule has " +
                      std::to_string(schedule.SubjectCount));
  }
  Json subjects = Json::array();
  for (int i = 1; i <= schedule.SubjectCount; ++i) {
    const Subject& subject = schedule.Subjects[i];
    const std::string place = "subject " + std::to_string(i);
    if (subject.CourseCount > MAX_COURSES) {
      return Refuse(error, place, "more than 40 courses");
    }
    const auto has_control = [](const std::string& t) {
      return std::any_of(t.begin(), t.end(), IsControl);
    };
    // ReadText refuses control characters, so writing one would give a file that cannot be opened
    // again.
    if (has_control(subject.Name.Str())) {
      return Refuse(error, place, "the name holds a control character");
    }
    Json courses = Json::array();
    for (int k = 1; k <= subject.CourseCount; ++k) {
      const Course& course = subject.Courses[k];
      if (has_control(course.Code.Str())) {
        return Refuse(error, place + ", course " + std::to_string(k),
                      "the code holds a control character");
      }
      Json slots = Json::object();
      for (int j = 0; j < SLOT_COUNT; ++j) {
        const TimeSlot& slot = course.Slots[j];
        // An unused slot gets no key, and ReadCourse clears each slot the file does not name, so
        // it comes back unused.
        if (slot.Day == NO_DAY) continue;
        const std::string slot_place =
            place + ", course " + std::to_string(k) + ", slot \"" + SLOT_NAMES[j] + "\"";
        Json entry = Json::object();
        if (j >= FIRST_SPECIAL_SLOT) {
          // Also keeps the index below among the day names: 7 would write "Special 1" as the day,
          // which ReadSlot refuses.
          if (slot.Day > 6) return Refuse(error, slot_place, "its day is not a weekday");
          entry["day"] = SLOT_NAMES[slot.Day];
        } else if (slot.Day != j) {
          // A weekday slot's day is not written, since its key implies it. Saving Mon with the day
          // of Tue would silently turn it into Mon on reading.
          return Refuse(error, slot_place, "the slot is marked for another day");
        }
        // Only the range is checked; a start that is not before its finish is written, as the
        // reader accepts it too.
        if (!IsTimeOfDay(slot.Start, false) || !IsTimeOfDay(slot.Finish, true)) {
          return Refuse(error, slot_place,
                        "start " + std::to_string(slot.Start) + " or finish " +
                            std::to_string(slot.Finish) + " is not a time of day");
        }
        entry["start"] = TimeText(slot.Start);
        entry["finish"] = TimeText(slot.Finish);
        slots[SLOT_NAMES[j]] = std::move(entry);
      }
      courses.push_back(Json{{"code", FileText(course.Code.Str())}, {"slots", std::move(slots)}});
    }
    subjects.push_back(
        Json{{"name", FileText(subject.Name.Str())}, {"courses", std::move(courses)}});
  }
  // The library turns a list of pairs that each begin with a text into an object. Keys keep the
  // order in which they are added, so the term and limits come before the subjects.
  Json root = {{"format", FORMAT_NAME}, {"version", FORMAT_VERSION}};
  if (schedule.Term.Given) {
    const TermDates& term = schedule.Term;
    // Turning the date into text and reading it back applies the reader's own rules: a date that
    // is refused, or comes back different, cannot be saved.
    const std::optional<CalendarDate> start = ParseIsoDate(IsoDateText(term.Start));
    if (!start || *start != term.Start || term.Weeks < MIN_TERM_WEEKS ||
        term.Weeks > MAX_TERM_WEEKS) {
      return Refuse(error, "term", "the start or the number of weeks is out of range");
    }
    if (!TermEndsInTime(term.Start, term.Weeks)) {
      return Refuse(error, "term", TermTooLate(term.Start, term.Weeks));
    }
    root["term"] = Json{{"start", IsoDateText(term.Start)}, {"weeks", term.Weeks}};
  }
  // Without any limits the key is left out, so loading the file later keeps the limits then in
  // memory.
  if (schedule.Limits.Any()) {
    Json limits;
    if (!WriteLimits(schedule.Limits, limits, error)) return false;
    root["limits"] = std::move(limits);
  }
  root["subjects"] = std::move(subjects);
  // `text` is set only here, so after a refusal it still holds what the caller had in it.
  text = root.dump(2) + "\n";
  return true;
}
