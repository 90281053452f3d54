#include "platform/stroked_font.h"

namespace platform {

// FIXME: the Hershey reader comes next; until then every stroked font falls back.
const StrokedFont* FindStrokedFont(int /*font*/) {
  return nullptr;
}

void DrawStrokedText(const StrokedFont&, int, int, std::string_view, int, int, int) {}
int StrokedTextWidth(const StrokedFont&, std::string_view, int) {
  return 0;
}
int StrokedTextHeight(const StrokedFont&, int) {
  return 0;
}

}  // namespace platform
