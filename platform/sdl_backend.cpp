// The SDL2 window backend: events to the key queue and the pointer, presentation, the clock
// and the speaker.

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "private/backend_state.h"
#include "private/input_order.h"
#include "private/picture.h"
#include "private/sdl_audio.h"
#include "private/sdl_display.h"
#include "private/sdl_keys.h"
#include "private/sdl_window.h"
#include "private/typed_text.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// SDL's event queue is read at most this often; an empty SDL_PollEvent alone costs about 5 us.
constexpr auto PUMP_INTERVAL = std::chrono::microseconds(1000);
// At most about 60 pictures a second.
constexpr auto PRESENT_INTERVAL = std::chrono::microseconds(16'000);
// A program that reads the pointer and has found nothing new for this long is waiting for the
// user: from then on each look at the event queue waits up to IDLE_WAIT_MS for an event.
// Loops that poll only the keyboard (the search between combinations) are not sent to sleep
// unless nothing has been drawn for KEYBOARD_IDLE_AFTER, longer than the search's colour pulse.
constexpr auto POINTER_IDLE_AFTER = milliseconds(5);
constexpr auto KEYBOARD_IDLE_AFTER = milliseconds(200);
// After a longer quiet spell the waits grow, which halves the cost of waiting again (SDL's
// wait itself costs a few microseconds a time); an event still ends a wait at once.
constexpr int IDLE_WAIT_MS = 1;
constexpr auto LONG_IDLE_AFTER = milliseconds(50);
constexpr int LONG_IDLE_WAIT_MS = 5;
// ReadKey and Delay wait for events this long at a time.
constexpr int BLOCKING_WAIT_MS = 10;
// A program that has not read the pointer for this long (a loop that reads only the keyboard,
// such as the search) is not held up by it: the pointer's states waiting are taken at once.
constexpr auto POINTER_UNREAD_AFTER = milliseconds(200);

// Owns SDL itself: constructed first and destroyed last, after every window handle.
struct SdlSession {
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() { SDL_Quit(); }
};

// Sends standard error to /dev/null while it lives.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

// The local time of day in milliseconds, worked out from the calendar clock once a second and
// from the steady clock in between, so reading it in a loop stays cheap.
class DayClock {
 public:
  long long Millis() {
    const auto now = Clock::now();
    if (!valid_ || now - base_ >= std::chrono::seconds(1)) {
      const auto wall = std::chrono::system_clock::now();
      const std::time_t seconds = std::chrono::system_clock::to_time_t(wall);
      std::tm local{};
      localtime_r(&seconds, &local);
      const auto part = std::chrono::duration_cast<milliseconds>(
          wall - std::chrono::system_clock::from_time_t(seconds));
      base_ms_ = ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + part.count();
      base_ = now;
      valid_ = true;
    }
    const auto since = std::chrono::duration_cast<milliseconds>(now - base_).count();
    return (base_ms_ + since) % (24LL * 60 * 60 * 1000);
  }

 private:
  bool valid_ = false;
  Clock::time_point base_{};
  long long base_ms_ = 0;
};

class SdlBackend final : public Backend {
 public:
  bool Open(std::string& error) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
      error =
          "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
      return false;
    }
    // Scaling is done by us into a streaming texture; the framebuffer must not go through a
    // GPU emulation, which costs a frame's worth of CPU time on machines without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start the window system: ") + SDL_GetError();
      return false;
    }
    // SDL may settle for a driver that shows nothing; that is no window for the user.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "dummy" || driver == "offscreen") && !(asked && driver == asked)) {
      error = "there is no display to open the window on (SDL offered only its \"" + driver +
              "\" driver)";
      return false;
    }
    EndOnLostDisplay();
    if (!window_.Open(error)) return false;
    SDL_ShowCursor(SDL_DISABLE);  // the mouse driver draws its own pointer into the picture
    // Audio separately: when it fails, the program goes on in silence. The sound libraries
    // report a missing sound card on standard error, which would only confuse the user.
    {
      QuietStandardError quiet;
      SDL_InitSubSystem(SDL_INIT_AUDIO);
      speaker_ = std::make_unique<SdlSpeaker>();
    }
    // The pointer starts where the mouse is, if it is over the window already.
    int window_x = 0, window_y = 0;
    if (SDL_GetMouseFocus() != nullptr) {
      SDL_GetMouseState(&window_x, &window_y);
      PointerAt(window_x, window_y);
      order_.Deliver(true);
    }
    window_.Present();
    presented_version_ = ThePicture().Version;
    return true;
  }

  void PollKeyboard() override {
    const auto now = Clock::now();
    if (idle_ || now - last_pump_ >= PUMP_INTERVAL) Pump(now, Waiting::Keyboard);
  }

  void PollMouse() override {
    const auto now = Clock::now();
    last_pointer_poll_ = now;
    if (idle_ || now - last_pump_ >= PUMP_INTERVAL) Pump(now, Waiting::Pointer);
    order_.PointerRead();
  }

  void WaitForKey() override {
    while (KeyQueue().empty()) Pump(Clock::now(), Waiting::Blocked);
  }

  void GetTime(int& hour, int& minute, int& second, int& hundredths) override {
    const long long ms = day_clock_.Millis();
    hundredths = static_cast<int>(ms / 10 % 100);
    second = static_cast<int>(ms / 1000 % 60);
    minute = static_cast<int>(ms / 60'000 % 60);
    hour = static_cast<int>(ms / 3'600'000);
  }

  // The window stays alive: events are read (keys go to the queue) while the time passes.
  void Delay(int ms) override {
    const auto end = Clock::now() + milliseconds(ms);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
      const auto left = std::chrono::duration_cast<milliseconds>(end - now).count();
      Pump(now, Waiting::Blocked,
           static_cast<int>(std::clamp<long long>(left, 1, BLOCKING_WAIT_MS)));
    }
  }

  void Sound(int hz) override {
    if (speaker_) speaker_->Play(hz);
  }

 private:
  enum class Waiting { Keyboard, Pointer, Blocked };

  // How long this look at the event queue may wait for an event.
  int WaitMs(Clock::time_point now, Waiting waiting) const {
    if (waiting == Waiting::Blocked) return BLOCKING_WAIT_MS;
    const bool pointer = waiting == Waiting::Pointer || now - last_pointer_poll_ < milliseconds(10);
    const auto quiet = now - last_news_;
    if (quiet <= (pointer ? POINTER_IDLE_AFTER : KEYBOARD_IDLE_AFTER)) return 0;
    return quiet > LONG_IDLE_AFTER ? LONG_IDLE_WAIT_MS : IDLE_WAIT_MS;
  }

  // Reads SDL's events, in their order, towards the key queue and the pointer (InputOrder: every
  // state of the buttons is kept, so the program sees a click that comes in one piece as a
  // press and a release), and presents the picture when it changed (at most about 60 times a
  // second, and always before waiting).
  void Pump(Clock::time_point now, Waiting waiting, int wait_ms = -1) {
    if (ThePicture().Version != presented_version_) last_news_ = now;  // the program drew
    if (wait_ms < 0) wait_ms = WaitMs(now, waiting);
    if (ThePicture().Version != presented_version_ &&
        (wait_ms > 0 || now - last_present_ >= PRESENT_INTERVAL))
      PresentNow(now);
    SDL_Event event;
    bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&event, wait_ms) : SDL_PollEvent(&event);
    // Once waiting has found nothing, every further poll waits too, until something happens:
    // a poll that came back after one millisecond of busy looping would halve the saving.
    idle_ = wait_ms > 0 && !got && waiting != Waiting::Blocked;
    for (; got; got = SDL_PollEvent(&event)) Handle(event);
    last_pump_ = wait_ms > 0 ? Clock::now() : now;
    order_.Deliver(last_pump_ - last_pointer_poll_ > POINTER_UNREAD_AFTER);
  }

  void PresentNow(Clock::time_point now) {
    window_.Present();
    presented_version_ = ThePicture().Version;
    last_present_ = now;
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // Closing the window ends the program at once; data files are only ever replaced
        // whole, so nothing on disk is left half written.
        std::exit(0);
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.Resized();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) ++ThePicture().Version;
        return;
      case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        if ((key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) &&
            (key.mod & KMOD_ALT)) {
          window_.ToggleFullScreen();
          return;
        }
        const DosKey dos = MapScancode(key.scancode, key.mod);
        for (int i = 0; i < dos.Count; ++i) order_.Key(dos.Codes[i]);
        if (dos.Count > 0) last_news_ = Clock::now();
        return;
      }
      case SDL_TEXTINPUT: {
        // Text input is UTF-8; the program's characters are Latin-1, and others are left out
        // (the screen that takes the text says so).
        bool left_out = false;
        const std::string codes = TypedCodes(event.text.text, left_out);
        for (const char c : codes) order_.Key(static_cast<std::uint8_t>(c));
        if (!codes.empty() || left_out) last_news_ = Clock::now();
        return;
      }
      case SDL_MOUSEMOTION:
        PointerAt(event.motion.x, event.motion.y);
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int bit = 0;
        if (event.button.button == SDL_BUTTON_LEFT) bit = MOUSE_LEFT;
        if (event.button.button == SDL_BUTTON_RIGHT) bit = MOUSE_RIGHT;
        if (event.button.button == SDL_BUTTON_MIDDLE) bit = MOUSE_MIDDLE;
        if (event.type == SDL_MOUSEBUTTONDOWN)
          buttons_ |= bit;
        else
          buttons_ &= ~bit;
        PointerAt(event.button.x, event.button.y);
        last_news_ = Clock::now();
        return;
      }
      default:
        return;
    }
  }

  // The pointer's state after an event: where the mouse is over the picture, and the buttons.
  void PointerAt(int window_x, int window_y) {
    int x = 0, y = 0;
    window_.ToPicture(window_x, window_y, x, y);
    if (x != last_x_ || y != last_y_) last_news_ = Clock::now();
    last_x_ = x;
    last_y_ = y;
    order_.Pointer(x, y, buttons_);
  }

  SdlSession session_;  // first member: destroyed after everything below
  SdlWindow window_;
  std::unique_ptr<SdlSpeaker> speaker_;
  DayClock day_clock_;
  unsigned long long presented_version_ = 0;
  Clock::time_point last_pump_{};
  Clock::time_point last_present_{};
  Clock::time_point last_news_ = Clock::now();
  Clock::time_point last_pointer_poll_{};
  bool idle_ = false;  // the last look at the events waited and found none
  InputOrder order_;
  int buttons_ = 0;              // as SDL's events have left them
  int last_x_ = 0, last_y_ = 0;  // where they have left the pointer
};

}  // namespace

}  // namespace platform

bool StartWindowBackend(std::string& error) {
  platform::KeyQueue().clear();
  platform::ResetPointer(true);
  auto backend = std::make_unique<platform::SdlBackend>();
  if (!backend->Open(error)) return false;
  platform::InstallBackend(std::move(backend));
  return true;
}
