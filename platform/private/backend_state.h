#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

// Internal to the platform layer: what a backend supplies (input, time, sound, presentation)
// and the key queue the platform calls read. The picture and the pointer live in picture.h;
// a backend only presents them.

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  // Called by KeyPressed: may put codes into the key queue. Must be cheap.
  virtual void PollKeyboard() = 0;
  // Called by ReadKey when the queue is empty: returns once a code is in the queue.
  virtual void WaitForKey() = 0;
  // Called by MouseGetState (only when a pointing device is present): may update the
  // pointer's position and buttons. Must be cheap.
  virtual void PollMouse() = 0;

  virtual void GetTime(int& hour, int& minute, int& second, int& hundredths) = 0;
  virtual void Delay(int ms) = 0;
  virtual void Sound(int hz) = 0;  // 0: silence
  // True for a backend whose time is virtual (the script backend's), see ClockIsVirtual.
  virtual bool ClockIsVirtual() const { return false; }

  // Every OutTextXY call, after drawing, for backends that record texts.
  virtual void TextDrawn(int /*x*/, int /*y*/, std::string_view /*text*/) {}
  // What the program hands to the user beyond its screen (see platform/file_transfer.h).
  virtual void FileSaved(const std::string& /*path*/) {}
  virtual bool PrintLaidOutPage(const std::string& /*file_name*/,
                                const std::string& /*page_json*/) {
    return false;
  }
  virtual void ShowBesideScreen(const std::string& /*page_json*/) {}
  virtual void ShowPlacesBesideScreen(const std::string& /*places_json*/) {}
};

// The backend in use. Until one is started it is a script backend with an empty script,
// made without touching the picture or the pointer.
Backend& CurrentBackend();
std::unique_ptr<Backend> MakeEmptyScriptBackend();
void InstallBackend(std::unique_ptr<Backend> backend);
// Takes the backend in use out, to be wrapped by another; the next CurrentBackend or
// InstallBackend puts one back.
std::unique_ptr<Backend> TakeBackend();

// The key queue of DOS codes.
std::deque<unsigned char>& KeyQueue();

}  // namespace platform
