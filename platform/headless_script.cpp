#include "private/headless_script.h"

#include <strings.h>

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "encoding/latin1.h"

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

[[noreturn]] void Fail(int line, const std::string& why) {
  throw headless::BadScript("script line " + std::to_string(line) + ": " + why);
}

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
  if (latin1.size() == 1) return {static_cast<unsigned char>(latin1[0])};
  for (const NamedKey& key : NAMED_KEYS) {
    if (name.size() == std::char_traits<char>::length(key.Name) &&
        strncasecmp(name.data(), key.Name, name.size()) == 0) {
      if (key.First != 0) return {key.First};
      return {0, key.Second};
    }
  }
  Fail(line, "unknown key \"" + std::string(name) + "\"");
}

int ButtonsOf(int line, std::string_view word) {
  int buttons = 0;
  std::size_t pos = 0;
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
      Fail(line, "unknown buttons \"" + std::string(word) + "\" (left, right, middle, left+right)");
    pos = plus + 1;
  }
  return buttons;
}

void ReadPosition(int line, const std::vector<std::string_view>& words, ScriptStep& step) {
  const auto x = Number(words[1]), y = Number(words[2]);
  if (!x || !y || *x < 0 || *x >= SCREEN_WIDTH || *y < 0 || *y >= SCREEN_HEIGHT)
    Fail(line, "a position must be X 0..639 and Y 0..479");
  step.X = static_cast<int>(*x);
  step.Y = static_cast<int>(*y);
}

void ParseLine(int line, std::string_view text, std::vector<ScriptStep>& steps) {
  const auto words = Words(text);
  if (words.empty() || words[0].front() == '#') return;
  const std::string_view command = words[0];
  ScriptStep step;
  step.Line = line;
  auto need = [&](std::size_t low, std::size_t high, const char* usage) {
    if (words.size() < low || words.size() > high) Fail(line, std::string("usage: ") + usage);
  };

  if (command == "key") {
    need(2, 3, "key NAME [xN]");
    long long count = 1;
    if (words.size() == 3) {
      const auto n =
          words[2].size() > 1 && words[2][0] == 'x' ? Number(words[2].substr(1)) : std::nullopt;
      if (!n || *n < 1 || *n > 100000) Fail(line, "the repeat must be xN with N 1..100000");
      count = *n;
    }
    step.What = ScriptStep::Kind::Key;
    step.Codes = KeyCodes(line, words[1]);
    for (long long i = 0; i < count; ++i) steps.push_back(step);
  } else if (command == "text") {
    // The rest of the line after "text " as it stands, inner and trailing blanks included.
    const std::size_t start = text.find("text") + 4;
    std::string_view rest = text.substr(start);
    if (rest.empty() || !std::isspace(static_cast<unsigned char>(rest[0])))
      Fail(line, "usage: text STRING");
    rest.remove_prefix(1);
    if (rest.empty()) Fail(line, "usage: text STRING");
    step.What = ScriptStep::Kind::Key;
    for (const char c : Latin1Of(line, rest)) {
      step.Codes = {static_cast<unsigned char>(c)};
      steps.push_back(step);
    }
  } else if (command == "move") {
    need(3, 3, "move X Y");
    step.What = ScriptStep::Kind::Pointer;
    ReadPosition(line, words, step);
    step.Buttons = 0;
    steps.push_back(step);
  } else if (command == "click" || command == "press") {
    need(3, 4, "click|press X Y [left|right|middle|left+right]");
    step.What = ScriptStep::Kind::Pointer;
    ReadPosition(line, words, step);
    step.Buttons = words.size() == 4 ? ButtonsOf(line, words[3]) : MOUSE_LEFT;
    steps.push_back(step);
    if (command == "click") {
      step.Buttons = 0;
      steps.push_back(step);
    }
  } else if (command == "release") {
    need(3, 3, "release X Y");
    step.What = ScriptStep::Kind::Pointer;
    ReadPosition(line, words, step);
    steps.push_back(step);
  } else if (command == "wait") {
    need(2, 2, "wait MS");
    const auto ms = Number(words[1]);
    if (!ms || *ms < 0) Fail(line, "wait needs a number of milliseconds, 0 or more");
    step.What = ScriptStep::Kind::Wait;
    step.Ms = *ms;
    steps.push_back(step);
  } else if (command == "wait-text") {
    const std::size_t start = text.find("wait-text") + 9;
    std::string_view rest = text.substr(start);
    if (rest.size() < 2 || !std::isspace(static_cast<unsigned char>(rest[0])))
      Fail(line, "usage: wait-text STRING");
    step.What = ScriptStep::Kind::WaitText;
    step.Text = Latin1Of(line, rest.substr(1));
    steps.push_back(step);
  } else if (command == "snap") {
    need(2, 2, "snap NAME");
    if (words[1].find('/') != std::string_view::npos) Fail(line, "a snap name holds no '/'");
    step.What = ScriptStep::Kind::Snap;
    step.Text = std::string(words[1]);
    steps.push_back(step);
  } else {
    Fail(line, "unknown command \"" + std::string(command) + "\"");
  }
}

}  // namespace

std::vector<ScriptStep> ParseScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  int line = 0;
  std::size_t pos = 0;
  while (pos < script.size()) {
    std::size_t end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    std::string_view text = script.substr(pos, end - pos);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    ParseLine(++line, text, steps);
    pos = end + 1;
  }
  return steps;
}

}  // namespace platform
