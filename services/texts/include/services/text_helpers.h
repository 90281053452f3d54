#pragma once

#include <string>
#include <string_view>

#include "encoding/latin1.h"  // the conversions to and from UTF-8

// Small text conversions of the services module. The program's texts are Latin-1.

// The text without blanks at either end.
std::string TrimBlanks(std::string_view text);

// The text with its Latin-1 letters in lower case (A-Z and the accented capitals), for
// comparisons that ignore case.
std::string FoldCase(std::string_view text);
