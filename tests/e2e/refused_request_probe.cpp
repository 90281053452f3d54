// refused-request-probe: opens the program's window, then sends the X server a request it
// refuses (an event to a window that does not exist); says "went on" and ends with 0 when the
// program survives it.
#include <X11/Xlib.h>

#include <iostream>
#include <string>

#include "platform/backend.h"
#include "platform/graph.h"

int main() {
  std::string error;
  if (!StartWindowBackend(error)) {
    std::cerr << "refused-request-probe: " << error << "\n";
    return 2;
  }
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::cerr << "refused-request-probe: no display\n";
    return 2;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.format = 32;
  constexpr Window NO_SUCH_WINDOW = 0x7ffffff;
  XSendEvent(display, NO_SUCH_WINDOW, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  std::cout << "went on\n";
  CloseGraph();
  return 0;
}
