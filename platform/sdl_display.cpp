#include "private/sdl_display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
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

// Xlib's handler for a request the server refused (an event sent to a window that has just
// gone, for instance). Xlib's own handler ends the program, and the user's unsaved term with
// it; such a request only fails to do its small part, so it is said and passed over.
int RequestRefused(Display* display, XErrorEvent* error) {
  char reason[128] = "";
  XGetErrorText(display, error->error_code, reason, sizeof reason);
  std::fprintf(stderr, "slotsmith: the display refused a request (%s, request %d); going on\n",
               reason, static_cast<int>(error->request_code));
  return 0;
}

}  // namespace

void EndOnLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  XSetIOErrorHandler(DisplayLost);
  XSetErrorHandler(RequestRefused);
}

bool WindowManagerDoesFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Window root = DefaultRootWindow(display);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || full_screen == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  bool found = false;
  const Atom* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == full_screen;
  XFree(data);
  return found;
}

}  // namespace platform
