/*
 * Turns the text of a headless script into a flat list of ScriptStep values, without playing any
 * of them. ParseScript cuts the text into numbered lines, ParseLine splits a line into words and
 * picks a parser by the first one, and that parser checks its arguments and appends its steps
 * through a shared StepList. The words are views into the caller's script, so its text must stay
 * alive during parsing, while the steps get strings of their own. The first error throws BadScript
 * with the line number, and no partial list is returned.
 */
#include "private/headless_script.h"

#include <strings.h>

#include <cctype>
#include <charconv>
#include <optional>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace platform {

namespace {

struct NamedKey {
  const char* Name;
  unsigned char First;  // 0 for an extended key
  unsigned char Second;
};

// The key names of `key NAME`, with the codes ReadKey gives for them.
constexpr NamedKey NAMED_KEYS[] = {
    {"Enter", Key::ENTER, 0},
    {"Esc", Key::ESCAPE, 0},
    {"Tab", Key::TAB, 0},
    {"Backspace", Key::BACKSPACE, 0},
    {"Space", Key::SPACE, 0},
    {"Up", 0, ScanCode::UP},
    {"Down", 0, ScanCode::DOWN},
    {"Left", 0, ScanCode::LEFT},
    {"Right", 0, ScanCode::RIGHT},
    {"Home", 0, ScanCode::HOME},
    {"End", 0, ScanCode::END},
    {"PgUp", 0, ScanCode::PAGE_UP},
    {"PgDn", 0, ScanCode::PAGE_DOWN},
    {"Ins", 0, ScanCode::INSERT},
    {"Del", 0, ScanCode::DELETE},
    {"ShiftTab", 0, ScanCode::SHIFT_TAB},
    {"F1", 0, ScanCode::F1},
    {"F2", 0, ScanCode::F1 + 1},
    {"F3", 0, ScanCode::F1 + 2},
    {"F4", 0, ScanCode::F1 + 3},
    {"F5", 0, ScanCode::F1 + 4},
    {"F6", 0, ScanCode::F1 + 5},
    {"F7", 0, ScanCode::F1 + 6},
    {"F8", 0, ScanCode::F1 + 7},
    {"F9", 0, ScanCode::F1 + 8},
    {"F10", 0, ScanCode::F10},
    {"F11", 0, ScanCode::F11},
    {"F12", 0, ScanCode::F12},
};

// Since this never returns, callers may use a checked value or index right after the test that
// calls it.
[[noreturn]] void Fail(int line, const std::string& why) {
  throw headless::BadScript("script line " + std::to_string(line) + ": " + why);
}

// Runs of blanks count as one separator, and no word is ever empty, so callers may take front() of
// a word unchecked.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos > start) words.push_back(text.substr(start, pos - start));
  }
  return words;
}

// The whole word must be a decimal number: "12a", "+5", an empty word and a value too big for long
// long all give nullopt. A minus sign is accepted, so callers check the lower bound themselves.
std::optional<long long> Number(std::string_view word) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string Latin1Of(int line, std::string_view utf8) {
  const auto latin1 = Utf8ToLatin1(utf8);
  if (!latin1) Fail(line, "a character outside Latin-1 (or bad UTF-8)");
  return *latin1;
}

std::vector<unsigned char> KeyCodes(int line, std::string_view name) {
  const std::string latin1 = Latin1Of(line, name);
  // The size is tested after conversion, so an accented letter of two UTF-8 bytes still counts as
  // one character and becomes its Latin-1 code.
  if (latin1.size() == 1) return {static_cast<unsigned char>(latin1[0])};
  for (const NamedKey& key : NAMED_KEYS) {
    // Names match in any case. The lengths are compared first because a view has no terminating
    // zero, and so that "F1" does not match the start of "F12".
    if (name.size() == std::char_traits<char>::length(key.Name) &&
        strncasecmp(name.data(), key.Name, name.size()) == 0) {
      if (key.First != 0) return {key.First};
      // An extended key is two codes in one step, the 0 first, so both halves stay together.
      return {0, key.Second};
    }
  }
  Fail(line, "unknown key " + Quoted(name));
}

int ButtonsOf(int line, std::string_view word) {
  int buttons = 0;
  std::size_t pos = 0;
  // The <= lets an empty part after a final '+' be seen: for "left+" pos reaches 5, the word's
  // size, and the empty part is refused.
  while (pos <= word.size()) {
    std::size_t plus = word.find('+', pos);
    if (plus == std::string_view::npos) plus = word.size();
    const std::string_view part = word.substr(pos, plus - pos);
    if (part == "left")
      buttons |= MOUSE_LEFT;
    else if (part == "right")
      buttons |= MOUSE_RIGHT;
    else if (part == "middle")
      buttons |= MOUSE_MIDDLE;
    else
      Fail(line, "unknown buttons " + Quoted(word) + " (left, right, middle, left+right)");
    pos = plus + 1;
  }
  return buttons;
}

// The caller must have made sure of three words with Need. The range is checked on the long long
// values, so the casts to int lose nothing.
void ReadPosition(int line, const std::vector<std::string_view>& words, ScriptStep& step) {
  const auto x = Number(words[1]), y = Number(words[2]);
  if (!x || !y || *x < 0 || *x >= SCREEN_WIDTH || *y < 0 || *y >= SCREEN_HEIGHT)
    Fail(line, "a position must be X 0..639 and Y 0..479");
  step.X = static_cast<int>(*x);
  step.Y = static_cast<int>(*y);
}

// What one script may ask, so that no script can overflow the virtual clock or exhaust memory.
constexpr long long MAX_WAIT_MS = 24LL * 60 * 60 * 1000;  // a day of virtual time
constexpr long long MAX_REPEAT = 1000;
// With the longest wait this bounds a script to 200,000 x 86,400,000 = 17,280,000,000,000 ms,
// which fits easily in a long long.
constexpr std::size_t MAX_STEPS = 200'000;

// One line of the script: its number, its text and its blank-separated words.
struct ScriptLine {
  int Number = 0;
  std::string_view Text;
  std::vector<std::string_view> Words;

  // Both bounds include the command word itself, so "wait MS" needs exactly 2.
  void Need(std::size_t low, std::size_t high, const char* usage) const {
    if (Words.size() < low || Words.size() > high) Fail(Number, std::string("usage: ") + usage);
  }
  // The rest of the line after the command and one blank, as it stands.
  std::string_view Rest(const char* usage) const {
    // Only blanks can stand before the first word, so the first match is the command itself. For
    // "text  a" the rest is "  a", and dropping one blank leaves " a".
    std::string_view rest = Text.substr(Text.find(Words[0]) + Words[0].size());
    if (rest.size() < 2 || !std::isspace(static_cast<unsigned char>(rest[0])))
      Fail(Number, std::string("usage: ") + usage);
    return rest.substr(1);
  }
};

class StepList {
 public:
  explicit StepList(std::vector<ScriptStep>& steps) : steps_(steps) {}
  void Add(int line, const ScriptStep& step) {
    // Checked before each append, so a repeated key or a long text stops at the limit; exactly
    // MAX_STEPS steps are still accepted.
    if (steps_.size() >= MAX_STEPS) {
      Fail(line, "the script asks for more than " + std::to_string(MAX_STEPS) + " steps");
    }
    steps_.push_back(step);
  }

 private:
  std::vector<ScriptStep>& steps_;
};

ScriptStep StepOf(const ScriptLine& line, ScriptStep::Kind kind) {
  ScriptStep step;
  step.Line = line.Number;
  step.What = kind;
  return step;
}

void ParseKey(const ScriptLine& line, StepList& steps) {
  line.Need(2, 3, "key NAME [xN]");
  long long count = 1;
  if (line.Words.size() == 3) {
    const std::string_view repeat = line.Words[2];
    // A lone "x" has no digits and is refused here. In "key x" it is the second word, and so the
    // key itself.
    const auto n = repeat.size() > 1 && repeat[0] == 'x' ? Number(repeat.substr(1)) : std::nullopt;
    if (!n || *n < 1 || *n > MAX_REPEAT)
      Fail(line.Number, "the repeat must be xN with N 1.." + std::to_string(MAX_REPEAT));
    count = *n;
  }
  ScriptStep step = StepOf(line, ScriptStep::Kind::Key);
  step.Codes = KeyCodes(line.Number, line.Words[1]);
  for (long long i = 0; i < count; ++i) steps.Add(line.Number, step);
}

// Every character of the rest of the line, inner and trailing blanks included, as one key.
void ParseText(const ScriptLine& line, StepList& steps) {
  ScriptStep step = StepOf(line, ScriptStep::Kind::Key);
  for (const char c : Latin1Of(line.Number, line.Rest("text STRING"))) {
    step.Codes = {static_cast<unsigned char>(c)};
    steps.Add(line.Number, step);
  }
}

void ParsePointer(const ScriptLine& line, StepList& steps) {
  const std::string_view command = line.Words[0];
  ScriptStep step = StepOf(line, ScriptStep::Kind::Pointer);
  if (command == "click" || command == "press") {
    line.Need(3, 4, "click|press X Y [left|right|middle|left+right]");
    ReadPosition(line.Number, line.Words, step);
    step.Buttons = line.Words.size() == 4 ? ButtonsOf(line.Number, line.Words[3]) : MOUSE_LEFT;
    steps.Add(line.Number, step);
    // A press ends with its buttons held. A click goes on to add the same position with no
    // buttons: "click 10 20" gives (10, 20) with left, then (10, 20) with 0.
    if (command == "press") return;
  } else {
    line.Need(3, 3, command == "move" ? "move X Y" : "release X Y");
    ReadPosition(line.Number, line.Words, step);
  }
  step.Buttons = 0;
  steps.Add(line.Number, step);
}

void ParseWait(const ScriptLine& line, StepList& steps) {
  line.Need(2, 2, "wait MS");
  const auto ms = Number(line.Words[1]);
  if (!ms || *ms < 0 || *ms > MAX_WAIT_MS) {
    Fail(line.Number,
         "wait needs a number of milliseconds, 0 to " + std::to_string(MAX_WAIT_MS) + " (a day)");
  }
  ScriptStep step = StepOf(line, ScriptStep::Kind::Wait);
  step.Ms = *ms;
  steps.Add(line.Number, step);
}

void ParseWaitText(const ScriptLine& line, StepList& steps) {
  ScriptStep step = StepOf(line, ScriptStep::Kind::WaitText);
  step.Text = Latin1Of(line.Number, line.Rest("wait-text STRING"));
  steps.Add(line.Number, step);
}

void ParseSnap(const ScriptLine& line, StepList& steps) {
  line.Need(2, 2, "snap NAME");
  if (line.Words[1].find('/') != std::string_view::npos)
    Fail(line.Number, "a snap name holds no '/'");
  ScriptStep step = StepOf(line, ScriptStep::Kind::Snap);
  // The name is kept in the script's own bytes, not turned into Latin-1 as key and text arguments
  // are.
  step.Text = std::string(line.Words[1]);
  steps.Add(line.Number, step);
}

void ParseLine(int number, std::string_view text, StepList& steps) {
  const ScriptLine line{number, text, Words(text)};
  // A '#' starts a comment only as the first non-blank character, so "text #1" still types both
  // characters.
  if (line.Words.empty() || line.Words[0].front() == '#') return;
  const std::string_view command = line.Words[0];
  if (command == "key") {
    ParseKey(line, steps);
  } else if (command == "text") {
    ParseText(line, steps);
  } else if (command == "move" || command == "click" || command == "press" ||
             command == "release") {
    ParsePointer(line, steps);
  } else if (command == "wait") {
    ParseWait(line, steps);
  } else if (command == "wait-text") {
    ParseWaitText(line, steps);
  } else if (command == "snap") {
    ParseSnap(line, steps);
  } else {
    Fail(number, "unknown command " + Quoted(command));
  }
}

}  // namespace

std::vector<ScriptStep> ParseScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  StepList list(steps);
  int line = 0;
  std::size_t pos = 0;
  while (pos < script.size()) {
    std::size_t end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    std::string_view text = script.substr(pos, end - pos);
    // In a script with CRLF line ends the '\r' would otherwise count as a trailing blank, which
    // text and wait-text keep as part of their string.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // The number goes up for blank and comment lines too, so messages match the line numbers of an
    // editor.
    ParseLine(++line, text, list);
    pos = end + 1;
  }
  return steps;
}

}  // namespace platform
