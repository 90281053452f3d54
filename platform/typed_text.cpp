#include "private/typed_text.h"

#include "encoding/latin1.h"

namespace platform {

std::string TypedCodes(std::string_view utf8) {
  std::string codes;
  for (const char c : Latin1CharactersOf(utf8)) {
    const auto code = static_cast<unsigned char>(c);
    // Printable characters only: control characters come as keys, not as text.
    if ((code >= 32 && code < 127) || code >= 160) codes += c;
  }
  return codes;
}

}  // namespace platform
