#include "fields/message_box.h"

long double MessageLimit = 0;

// FIXME: the message panel is being written; this stand-in shows nothing.
void ShowMessage(std::uint8_t) {}
