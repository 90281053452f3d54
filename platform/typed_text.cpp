#include "private/typed_text.h"

#include "encoding/latin1.h"
#include "platform/keyboard.h"

namespace {

bool text_left_out = false;

}  // namespace

namespace platform {

std::string TypedCodes(std::string_view utf8, bool& left_out) {
  std::string codes;
  for (const char c : Latin1CharactersOf(utf8)) {
    const auto code = static_cast<unsigned char>(c);
    // Printable characters only: control characters come as keys, not as text.
    if ((code >= 32 && code < 127) || code >= 160) codes += c;
  }
  left_out = !Utf8ToLatin1(utf8).has_value();
  if (left_out) text_left_out = true;
  return codes;
}

}  // namespace platform

bool TakeTextLeftOut() {
  const bool was = text_left_out;
  text_left_out = false;
  return was;
}
