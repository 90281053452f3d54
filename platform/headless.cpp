// The headless script backend: script delivery, the virtual clock, the text and sound logs and
// the pictures it writes.

#include "platform/headless.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "platform/png_file.h"
#include "private/backend_state.h"
#include "private/headless_script.h"
#include "private/picture.h"

namespace headless {

namespace {

using platform::KeyQueue;
using platform::ScriptStep;

// How long, in virtual milliseconds, the program may go on polling after the script has run
// out before the run counts as stuck (see ScriptExhausted).
constexpr long long EXHAUSTED_GRACE_MS = 10'000;
// How long a wait-text waits, and how long delivered input may stay untaken.
constexpr long long WAIT_LIMIT_MS = 60'000;
// A pointer state that the program has not read during this many keyboard polls counts as
// ignored, so a loop that reads only the keyboard does not hold the script up.
constexpr int IGNORED_POINTER_POLLS = 100;
// The virtual clock starts at 12:00:00.00.
constexpr long long START_OF_DAY_MS = 12LL * 60 * 60 * 1000;
// A waiting loop of the program polls at most this many times per turn. Once it has polled
// twice that often in a row without reading the clock, drawing or sounding, it is only waiting,
// and a `wait` moves the clock on by whole multiples of every such turn's length (840 is the
// least common multiple of 1 to 8), so each poll falls as it would have without the jump.
constexpr int LONGEST_WAITING_TURN = 8;
constexpr long long WAITING_TURNS_MS = 840;

class HeadlessBackend;
// The backend that the free functions below report on, null while there is none. The constructor
// sets it, also for a backend from MakeEmptyScriptBackend, so the newest one built counts.
HeadlessBackend* active = nullptr;

class HeadlessBackend final : public platform::Backend {
 public:
  HeadlessBackend(std::vector<ScriptStep> steps, const Options& options)
      : steps_(std::move(steps)), options_(options) {
    if (!options_.OutDir.empty()) {
      // The error code is dropped: without the folder the open below fails too, and TextDrawn then
      // keeps its texts in memory only.
      std::error_code error;
      std::filesystem::create_directories(options_.OutDir, error);
      text_file_.open(options_.OutDir / "text.log", std::ios::binary | std::ios::trunc);
    }
    active = this;
  }
  ~HeadlessBackend() override {
    // When a new backend is built before the old one is destroyed, active already points to the
    // new one and must stay.
    if (active == this) active = nullptr;
  }

  void PollKeyboard() override {
    Advance();
    if (!KeyQueue().empty()) return;
    CountKeyboardPollForPointer();
    NothingFound();
  }

  void WaitForKey() override {
    while (true) {
      Advance();
      if (!KeyQueue().empty()) return;
      CountKeyboardPollForPointer();
      // A finished script ends the run at once here, with no grace period: only a key can end this
      // loop, and no step is left to bring one.
      if (Finished())
        throw ScriptExhausted("the script has run out while the program waits for a key");
      NothingFound();
    }
  }

  void PollMouse() override {
    Advance();
    if (pointer_unseen_) {
      pointer_unseen_ = false;
      return;
    }
    NothingFound();
  }

  void GetTime(int& hour, int& minute, int& second, int& hundredths) override {
    watched_ = true;
    const long long ms = START_OF_DAY_MS + now_ms_;
    hundredths = static_cast<int>(ms / 10 % 100);
    second = static_cast<int>(ms / 1000 % 60);
    minute = static_cast<int>(ms / 60'000 % 60);
    hour = static_cast<int>(ms / 3'600'000 % 24);
  }

  void Delay(int ms) override {
    watched_ = true;
    now_ms_ += ms;
  }
  void Sound(int hz) override {
    watched_ = true;
    sounds_.push_back(hz);
  }
  bool ClockIsVirtual() const override { return true; }

  void TextDrawn(int x, int y, std::string_view text) override {
    watched_ = true;
    const platform::GraphState& state = platform::ThePicture().State;
    TextRecord record{
        x, y, state.Colour, state.Font, state.Direction, state.Size, std::string(text)};
    if (text_file_.is_open()) text_file_ << FormatTextRecord(record) << '\n' << std::flush;
    recent_texts_.push_back(record.Text);
    texts_.push_back(std::move(record));
  }

  std::vector<TextRecord>& Texts() { return texts_; }
  const std::vector<int>& Sounds() const { return sounds_; }
  long long NowMs() const { return now_ms_; }
  bool AllDelivered() const { return next_ == steps_.size(); }

 private:
  bool Consumed() const { return KeyQueue().empty() && !pointer_unseen_; }

  bool Finished() const {
    return next_ == steps_.size() && Consumed() && now_ms_ >= hold_until_ms_;
  }

  // Delivers the next input step once the previous input has been taken, running the steps
  // that are not input (wait, wait-text, snap) on the way.
  void Advance() {
    while (Consumed() && now_ms_ >= hold_until_ms_ && next_ < steps_.size()) {
      const ScriptStep& step = steps_[next_];
      switch (step.What) {
        case ScriptStep::Kind::Key:
          KeyQueue().insert(KeyQueue().end(), step.Codes.begin(), step.Codes.end());
          Delivered();
          return;
        case ScriptStep::Kind::Pointer:
          if (!platform::ThePointer().Present) {  // no pointing device: nothing happens
            ++next_;
            continue;
          }
          MovePointer(step);
          pointer_unseen_ = true;
          pointer_key_polls_ = 0;
          Delivered();
          return;
        case ScriptStep::Kind::Wait:
          hold_until_ms_ = now_ms_ + step.Ms;
          ++next_;
          continue;
        case ScriptStep::Kind::WaitText:
          if (!wait_text_since_) wait_text_since_ = now_ms_;
          if (!SeenRecently(step.Text)) {
            if (now_ms_ - *wait_text_since_ >= WAIT_LIMIT_MS)
              throw ScriptExhausted("wait-text " + Quoted(Latin1ToUtf8(step.Text)) +
                                    " (script line " + std::to_string(step.Line) +
                                    ") has waited 60 s");
            return;
          }
          wait_text_since_.reset();
          ++next_;
          continue;
        case ScriptStep::Kind::Snap:
          Snap(step);
          ++next_;
          continue;
      }
    }
  }

  void Delivered() {
    ++next_;
    // A wait-text after this input can match only texts drawn since. Two in a row, with no input
    // between them, may match the same text.
    recent_texts_.clear();
    delivered_at_ms_ = now_ms_;
    finished_at_ms_.reset();
  }

  void MovePointer(const ScriptStep& step) {
    platform::Pointer& pointer = platform::ThePointer();
    pointer.X = step.X;
    pointer.Y = step.Y;
    pointer.Buttons = step.Buttons;
    ++platform::ThePicture().Version;
  }

  bool SeenRecently(const std::string& text) const {
    // Each drawn text is searched by itself, so a phrase drawn in two calls is not found.
    for (const std::string& drawn : recent_texts_)
      if (drawn.find(text) != std::string::npos) return true;
    return false;
  }

  void Snap(const ScriptStep& step) {
    if (options_.OutDir.empty()) return;
    const auto file = options_.OutDir / (step.Text + ".png");
    if (!WritePng(file, true))
      std::fprintf(stderr, "slotsmith: cannot write %s (script line %d)\n", file.c_str(),
                   step.Line);
  }

  void CountKeyboardPollForPointer() {
    // At the 100th keyboard poll the state counts as taken, and the next poll can deliver the
    // following step. ThePointer keeps the position.
    if (pointer_unseen_ && ++pointer_key_polls_ >= IGNORED_POINTER_POLLS) pointer_unseen_ = false;
  }

  // Counts the polls in a row between which the program did nothing that the clock could
  // change (see LONGEST_WAITING_TURN).
  void CountWaitingPolls() {
    const unsigned long long version = platform::ThePicture().Version;
    waiting_polls_ = watched_ || version != version_at_poll_ ? 0 : waiting_polls_ + 1;
    watched_ = false;
    version_at_poll_ = version;
  }

  // A poll that found nothing new: the clock moves on, at once through a wait the program only
  // waits out, and a run that can no longer go anywhere ends.
  void NothingFound() {
    CountWaitingPolls();
    ++now_ms_;
    if (waiting_polls_ >= 2 * LONGEST_WAITING_TURN && now_ms_ < hold_until_ms_) {
      now_ms_ += (hold_until_ms_ - now_ms_) / WAITING_TURNS_MS * WAITING_TURNS_MS;
    }
    if (Finished()) {
      if (!finished_at_ms_) finished_at_ms_ = now_ms_;
      if (now_ms_ - *finished_at_ms_ >= EXHAUSTED_GRACE_MS)
        throw ScriptExhausted("the script has run out while the program waits for input");
    } else if (!Consumed() && now_ms_ - delivered_at_ms_ >= WAIT_LIMIT_MS) {
      throw ScriptExhausted("the program has not taken the input of script line " +
                            std::to_string(steps_[next_ - 1].Line) + " for 60 s");
    }
  }

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;  // the next step to deliver
  long long now_ms_ = 0;  // the virtual clock, from Start
  std::vector<TextRecord> texts_;
  std::vector<int> sounds_;
  Options options_;
  std::ofstream text_file_;
  std::vector<std::string> recent_texts_;  // texts drawn since the last input was delivered
  bool pointer_unseen_ = false;
  int pointer_key_polls_ = 0;
  long long hold_until_ms_ = 0;
  long long delivered_at_ms_ = 0;
  bool watched_ = false;  // the clock read, a delay, a text or a sound since the last poll
  unsigned long long version_at_poll_ = 0;
  int waiting_polls_ = 0;
  std::optional<long long> wait_text_since_;
  std::optional<long long> finished_at_ms_;
};

}  // namespace

}  // namespace headless

namespace platform {

std::unique_ptr<Backend> MakeEmptyScriptBackend() {
  return std::make_unique<headless::HeadlessBackend>(std::vector<ScriptStep>{},
                                                     headless::Options{});
}

}  // namespace platform

namespace headless {

void Start(std::string_view script, const Options& options) {
  // Parsed first: a bad script throws before the key queue, the picture, the pointer or the
  // current backend is touched.
  auto steps = platform::ParseScript(script);
  platform::KeyQueue().clear();
  platform::ResetPicture();
  platform::ResetPointer(options.Mouse);
  platform::InstallBackend(std::make_unique<HeadlessBackend>(std::move(steps), options));
}

// Refers to the backend's own list, so the result grows with each text drawn and must not be used
// once that backend is gone.
const std::vector<TextRecord>& TextLog() {
  static const std::vector<TextRecord> none;
  return active ? active->Texts() : none;
}

void ClearTextLog() {
  // text.log and the texts that wait-text looks at stay as they are.
  if (active) active->Texts().clear();
}

// Example: the text say "hi" at (10, 20) in colour 15, font 0, direction 0 and size 1 gives 10 20
// 15 0 0 1 "say \"hi\"".
std::string FormatTextRecord(const TextRecord& record) {
  std::string line = std::to_string(record.X) + ' ' + std::to_string(record.Y) + ' ' +
                     std::to_string(record.Colour) + ' ' + std::to_string(record.Font) + ' ' +
                     std::to_string(record.Direction) + ' ' + std::to_string(record.Size) + " \"";
  for (const char c : Latin1ToUtf8(record.Text)) {
    if (c == '"' || c == '\\') line += '\\';
    line += c;
  }
  return line + '"';
}

// Does not wait for the last keys to be taken or the last wait to pass. Without a backend the
// answer is true.
bool ScriptDone() {
  return !active || active->AllDelivered();
}

long long VirtualMillis() {
  return active ? active->NowMs() : 0;
}

const std::vector<int>& SoundLog() {
  static const std::vector<int> none;
  return active ? active->Sounds() : none;
}

bool WritePng(const std::filesystem::path& file, bool with_pointer) {
  std::vector<std::uint8_t> rgb(3 * SCREEN_WIDTH * SCREEN_HEIGHT);
  platform::ComposeRgb(rgb.data(), with_pointer);
  return platform::WriteRgbPng(file, rgb.data(), SCREEN_WIDTH, SCREEN_HEIGHT);
}

// Composes the whole picture, 921,600 bytes, for a single pixel, so it is slow in a loop. Outside
// the screen the result is a default Rgb.
Rgb PresentedPixel(int x, int y, bool with_pointer) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return {};
  std::vector<std::uint8_t> rgb(3 * SCREEN_WIDTH * SCREEN_HEIGHT);
  platform::ComposeRgb(rgb.data(), with_pointer);
  // Example: pixel (2, 1) starts at 3 * 642 = 1,926.
  const std::size_t at = 3 * (static_cast<std::size_t>(y) * SCREEN_WIDTH + x);
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

}  // namespace headless
