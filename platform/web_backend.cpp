// The browser backend: the page's events to the key queue and the pointer, presentation on the
// page's canvas, the clock and the speaker. The program's loops stay as they are: each poll may
// hand control to the browser for a moment (the build's ASYNCIFY turns that into a return to
// the page and back), so the page stays alive while a dialog waits.

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "encoding/latin1.h"
#include "platform/backend.h"
#include "platform/file_transfer.h"
#include "platform/headless.h"
#include "private/backend_state.h"
#include "private/dos_keys.h"
#include "private/input_order.h"
#include "private/picture.h"
#include "private/screen_texts.h"
#include "private/typed_text.h"
#include "private/web_keys.h"
#include "private/web_page.h"

namespace platform {

namespace {

// A program that computes without waiting hands control to the browser this often, so that
// the page draws (about 60 pictures a second) and its events arrive. One that reads only the
// keyboard meanwhile (the search, whose pulse takes at most 20 steps a second) does so less
// often: each time costs it a picture and the browser's frame.
constexpr double YIELD_INTERVAL_MS = 16;
constexpr double KEYBOARD_YIELD_INTERVAL_MS = 50;
// The idle rule of the desktop window: a program that reads the pointer and has found nothing
// new for this long is waiting for the user, and from then on each poll sleeps IDLE_SLEEP_MS.
// Loops that poll only the keyboard (the search between combinations) are not sent to sleep
// unless nothing has been drawn for KEYBOARD_IDLE_AFTER_MS, longer than the search's pulse.
constexpr double POINTER_IDLE_AFTER_MS = 5;
constexpr double KEYBOARD_IDLE_AFTER_MS = 200;
constexpr double POINTER_POLLED_RECENTLY_MS = 10;
// A program that has not read the pointer for this long (a loop that reads only the keyboard,
// such as the search) gets its state at once, as the window backend gives it: button changes
// kept until then would act, one by one and at their old places, on a later screen.
constexpr double POINTER_UNREAD_AFTER_MS = 200;
constexpr int IDLE_SLEEP_MS = 10;
// ReadKey and Delay sleep this long at a time.
constexpr int BLOCKING_SLEEP_MS = 10;

// The statuses slotsmith-replay gives a run whose script ran out while the program waited, and
// a script it cannot read.
constexpr int EXIT_SCRIPT_RAN_OUT = 3;
constexpr int EXIT_BAD_SCRIPT = 4;

constexpr std::size_t PIXEL_COUNT = std::size_t{SCREEN_WIDTH} * SCREEN_HEIGHT;

// The picture as it is presented (the palette applied, the pointer on top) on the canvas: each
// colour number looked up as a whole opaque pixel (red, green, blue, alpha in memory order;
// WebAssembly is little-endian). The search presents 20 times a second, at a cost it takes
// from the search.
void PresentPicture() {
  static std::vector<std::uint8_t> numbers(PIXEL_COUNT);
  static std::vector<std::uint32_t> rgba(PIXEL_COUNT);
  ComposeColourNumbers(numbers.data());
  std::array<std::uint32_t, 16> pixel{};
  for (std::size_t c = 0; c < pixel.size(); ++c) {
    const PaletteEntry& entry = ThePicture().Palette[c];
    pixel[c] = Component8(entry.Red) | std::uint32_t{Component8(entry.Green)} << 8 |
               std::uint32_t{Component8(entry.Blue)} << 16 | 0xFFu << 24;
  }
  for (std::size_t i = 0; i < PIXEL_COUNT; ++i) rgba[i] = pixel[numbers[i] & 15];
  web::Present(reinterpret_cast<const std::uint8_t*>(rgba.data()));
}

class WebBackend final : public Backend {
 public:
  WebBackend() : last_news_(web::NowMs()) { PresentNow(); }

  void PollKeyboard() override { Pump(Waiting::Keyboard); }

  void PollMouse() override {
    last_pointer_poll_ = web::NowMs();
    Pump(Waiting::Pointer);
    order_.PointerRead();
  }

  void WaitForKey() override {
    while (KeyQueue().empty()) Pump(Waiting::Blocked);
  }

  void GetTime(int& hour, int& minute, int& second, int& hundredths) override {
    const long long ms = static_cast<long long>(web::MillisOfDay());
    hundredths = static_cast<int>(ms / 10 % 100);
    second = static_cast<int>(ms / 1000 % 60);
    minute = static_cast<int>(ms / 60'000 % 60);
    hour = static_cast<int>(ms / 3'600'000 % 24);
  }

  // The page stays alive: its events arrive (keys go to the queue) while the time passes.
  void Delay(int ms) override {
    const double end = web::NowMs() + ms;
    for (double now = web::NowMs(); now < end; now = web::NowMs())
      Pump(Waiting::Blocked, static_cast<int>(std::clamp(end - now, 1.0, 1.0 * BLOCKING_SLEEP_MS)));
  }

  void Sound(int hz) override { web::Sound(hz); }

  void TextDrawn(int x, int y, std::string_view text) override {
    if (records_texts_) web::RecordLatin1Text(text);
    screen_texts_.Drawn(x, y, text);
  }

  void FileSaved(const std::string& path) override {
    web::KeepFolder();
    const std::size_t slash = path.find_last_of('/');
    web::OfferDownload(path, slash == std::string::npos ? path : path.substr(slash + 1));
  }

  bool PrintLaidOutPage(const std::string& file_name, const std::string& page_json) override {
    web::PrintPage(file_name, page_json);
    return true;
  }

  void ShowBesideScreen(const std::string& page_json) override {
    if (page_json != beside_) web::ShowBeside(page_json);
    beside_ = page_json;
  }

  void ShowPlacesBesideScreen(const std::string& places_json) override {
    if (places_json != places_) web::ShowPlaces(places_json);
    places_ = places_json;
  }

  // A place chosen beside the screen is news, as a key is.
  void PlaceChosenOnPage(int place) {
    ChoosePlace(place);
    last_news_ = web::NowMs();
  }

  // From the page's event handlers, which run only while the program sleeps, in the order the
  // user gave the input: the keys, the text and the pointer keep it (InputOrder). Every change
  // of the buttons is kept, so that a click that begins and ends while the program sleeps still
  // reaches it as a press and a release, one state per MouseGetState.
  bool KeyDown(const char* code, bool shift, bool ctrl, bool num_lock) {
    const DosKey dos = MapKey(PlaceOfKeyCode(code), {shift, ctrl, num_lock});
    for (int i = 0; i < dos.Count; ++i) order_.Key(dos.Codes[i]);
    if (dos.Count > 0) last_news_ = web::NowMs();
    return dos.Count > 0;
  }

  void Text(const char* utf8) {
    bool left_out = false;
    const std::string codes = TypedCodes(utf8, left_out);
    for (const char c : codes) order_.Key(static_cast<std::uint8_t>(c));
    if (!codes.empty() || left_out) last_news_ = web::NowMs();
  }

  void PointerEvent(int x, int y, int buttons) {
    order_.Pointer(std::clamp(x, 0, SCREEN_WIDTH - 1), std::clamp(y, 0, SCREEN_HEIGHT - 1),
                   buttons & 7);
    order_.Deliver(PointerUnread(web::NowMs()));
    last_news_ = web::NowMs();
  }

 private:
  enum class Waiting { Keyboard, Pointer, Blocked };

  bool PointerUnread(double now) const {
    return now - last_pointer_poll_ > POINTER_UNREAD_AFTER_MS;
  }

  // Whether the program reads the pointer, in this poll or in its loop.
  bool ReadsPointer(double now, Waiting waiting) const {
    return waiting == Waiting::Pointer || now - last_pointer_poll_ < POINTER_POLLED_RECENTLY_MS;
  }

  // How long this poll may sleep.
  int SleepMs(double now, Waiting waiting) const {
    if (waiting == Waiting::Blocked) return BLOCKING_SLEEP_MS;
    const bool pointer = ReadsPointer(now, waiting);
    // A program that reads the pointer takes the kept button states without sleeping.
    if (pointer && order_.Waiting()) return 0;
    return now - last_news_ > (pointer ? POINTER_IDLE_AFTER_MS : KEYBOARD_IDLE_AFTER_MS)
               ? IDLE_SLEEP_MS
               : 0;
  }

  // Hands control to the browser when it is time, with the picture presented first when it
  // changed.
  void Pump(Waiting waiting, int sleep_ms = -1) {
    const double now = web::NowMs();
    const bool changed = ThePicture().Version != presented_version_;
    if (changed) last_news_ = now;  // the program drew
    if (sleep_ms < 0) sleep_ms = SleepMs(now, waiting);
    const double interval =
        ReadsPointer(now, waiting) ? YIELD_INTERVAL_MS : KEYBOARD_YIELD_INTERVAL_MS;
    if (sleep_ms > 0 || now - last_yield_ >= interval) {
      // The canvas shows a picture only once the browser has control.
      if (changed) PresentNow();
      web::Sleep(sleep_ms);
      last_yield_ = web::NowMs();
    }
    order_.Deliver(PointerUnread(web::NowMs()));
  }

  // The picture, and the screen's texts for the page's readers when they have changed.
  void PresentNow() {
    PresentPicture();
    presented_version_ = ThePicture().Version;
    std::vector<std::string> reading = screen_texts_.Reading();
    if (reading != read_) {
      web::ShowScreenTexts(reading);
      read_ = std::move(reading);
    }
  }

  InputOrder order_;
  const bool records_texts_ = web::PageRecordsTexts();
  std::string beside_;  // the page shown beside the canvas
  std::string places_;  // the places shown beside it
  ScreenTexts screen_texts_;
  std::vector<std::string> read_;  // the screen's texts the page has
  unsigned long long presented_version_ = 0;
  double last_yield_ = 0;
  double last_news_ = 0;
  double last_pointer_poll_ = 0;
};

WebBackend* page_backend = nullptr;

// A scripted run in the page: the script backend delivers the input (each line when the
// program polls with the previous one taken, on the script backend's virtual clock, exactly as
// slotsmith-replay does), while the page shows the picture and records the texts drawn.
class ScriptedPageBackend final : public Backend {
 public:
  explicit ScriptedPageBackend(std::unique_ptr<Backend> script) : script_(std::move(script)) {}

  void PollKeyboard() override {
    Guard([&] { script_->PollKeyboard(); });
  }
  void WaitForKey() override {
    Guard([&] { script_->WaitForKey(); });
  }
  void PollMouse() override {
    Guard([&] { script_->PollMouse(); });
  }
  void GetTime(int& hour, int& minute, int& second, int& hundredths) override {
    script_->GetTime(hour, minute, second, hundredths);
  }
  void Delay(int ms) override {
    Guard([&] { script_->Delay(ms); });
  }
  void Sound(int hz) override { script_->Sound(hz); }
  bool ClockIsVirtual() const override { return script_->ClockIsVirtual(); }
  void TextDrawn(int x, int y, std::string_view text) override {
    script_->TextDrawn(x, y, text);
    web::RecordText(headless::FormatTextRecord(headless::TextLog().back()));
  }

 private:
  template <typename Call>
  void Guard(Call call) {
    try {
      call();
    } catch (const headless::ScriptExhausted& exhausted) {
      std::fprintf(stderr, "slotsmith: %s\n", exhausted.what());
      PresentPicture();  // the last picture of the run, as slotsmith-replay writes it
      std::exit(EXIT_SCRIPT_RAN_OUT);
    }
    const double now = web::NowMs();
    if (now - last_yield_ < YIELD_INTERVAL_MS) return;
    PresentIfChanged();
    web::Sleep(0);
    last_yield_ = web::NowMs();
  }

  void PresentIfChanged() {
    if (ThePicture().Version == presented_version_) return;
    PresentPicture();
    presented_version_ = ThePicture().Version;
  }

  std::unique_ptr<Backend> script_;
  unsigned long long presented_version_ = ~0ULL;
  double last_yield_ = 0;
};

}  // namespace

}  // namespace platform

// Called by the page's event handlers.
extern "C" {

EMSCRIPTEN_KEEPALIVE int slotsmith_key_down(const char* code, int shift, int ctrl, int num_lock) {
  return platform::page_backend && platform::page_backend->KeyDown(code, shift, ctrl, num_lock);
}

EMSCRIPTEN_KEEPALIVE void slotsmith_text(const char* utf8) {
  if (platform::page_backend) platform::page_backend->Text(utf8);
}

EMSCRIPTEN_KEEPALIVE void slotsmith_pointer(int x, int y, int buttons) {
  if (platform::page_backend) platform::page_backend->PointerEvent(x, y, buttons);
}

// The term as a data file, for the page's share link: its name, a newline and its text (UTF-8);
// empty when there is none. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* slotsmith_term_to_share() {
  static std::string shared;
  std::string name, text;
  shared = TermToShare(name, text) ? name + "\n" + text : std::string();
  return shared.c_str();
}

// A data file the page has put into the program's folder (from a share link), for the load
// dialog to propose.
EMSCRIPTEN_KEEPALIVE void slotsmith_propose_file(const char* utf8_name) {
  if (const std::optional<std::string> name = Utf8ToLatin1(utf8_name)) ProposeFile(*name);
}

// A place of the best list chosen on the page.
EMSCRIPTEN_KEEPALIVE void slotsmith_choose_place(int place) {
  if (platform::page_backend) platform::page_backend->PlaceChosenOnPage(place);
}

// The program has ended: the page keeps its last picture.
EMSCRIPTEN_KEEPALIVE void slotsmith_present() {
  platform::PresentPicture();
}

}  // extern "C"

bool StartWindowBackend(std::string& /*error*/) {
  // The C library starts with a umask that leaves new files unreadable.
  umask(022);
  platform::KeyQueue().clear();
  const std::string script = platform::web::ScriptFromPage();
  if (!script.empty()) {
    try {
      headless::Start(script, {{}, platform::web::ScriptUsesMouse()});
    } catch (const headless::BadScript& bad) {
      std::fprintf(stderr, "slotsmith: the page's script: %s\n", bad.what());
      std::exit(platform::EXIT_BAD_SCRIPT);
    }
    auto backend = std::make_unique<platform::ScriptedPageBackend>(platform::TakeBackend());
    platform::InstallBackend(std::move(backend));
    return true;
  }
  platform::ResetPointer(true);
  // The page's mouse is somewhere else until it first moves over the canvas.
  platform::ThePointer().Away = true;
  auto backend = std::make_unique<platform::WebBackend>();
  platform::page_backend = backend.get();
  platform::InstallBackend(std::move(backend));
  return true;
}
