#include "fields/message_box.h"

// FIXME: the question box is being written; this stand-in answers No.
std::uint8_t AskYesNo(std::string_view) {
  return 1;
}
