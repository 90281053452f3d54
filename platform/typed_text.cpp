#include "private/typed_text.h"

#include "private/backend_state.h"

namespace platform {

bool QueueTypedText(std::string_view utf8) {
  bool queued = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned lead = static_cast<unsigned char>(utf8[i++]);
    const auto continuation = [&] {
      return i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
    };
    unsigned code = lead < 0x80 ? lead : 0;  // 0: not a character we keep
    if ((lead == 0xC2 || lead == 0xC3) && continuation())
      code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    while (continuation()) ++i;  // the rest of a longer sequence
    if ((code >= 32 && code < 127) || (code >= 160 && code <= 255)) {
      KeyQueue().push_back(static_cast<unsigned char>(code));
      queued = true;
    }
  }
  return queued;
}

}  // namespace platform
