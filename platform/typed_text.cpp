#include "private/typed_text.h"

#include "encoding/latin1.h"
#include "private/backend_state.h"

namespace platform {

bool QueueTypedText(std::string_view utf8) {
  bool queued = false;
  for (const char c : Latin1CharactersOf(utf8)) {
    const auto code = static_cast<unsigned char>(c);
    // Printable characters only: control characters come as keys, not as text.
    if ((code >= 32 && code < 127) || code >= 160) {
      KeyQueue().push_back(code);
      queued = true;
    }
  }
  return queued;
}

}  // namespace platform
