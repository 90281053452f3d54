#include "platform/backend.h"

// FIXME: the SDL2 window comes next; until then there is no window to open.
bool StartWindowBackend(std::string& error) {
  error = "this build has no window backend yet";
  return false;
}
