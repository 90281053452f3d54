#include "private/sdl_display.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

// Xlib's handler for a connection that is gone; it must not return. Only async-signal-safe
// calls: the program may be anywhere, in the middle of any other call.
int DisplayLost(Display* /*display*/) {
  constexpr char MESSAGE[] =
      "slotsmith: the connection to the display was lost; the program ends\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, MESSAGE, sizeof MESSAGE - 1);
  ::_exit(EXIT_DISPLAY_LOST);
}

}  // namespace

void EndOnLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(DisplayLost);
}

}  // namespace platform
