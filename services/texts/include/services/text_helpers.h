#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encoding/latin1.h"  // the conversions to and from UTF-8

// Small text conversions of the services module. The program's texts are Latin-1.

// The text without blanks at either end.
std::string TrimBlanks(std::string_view text);

// The words of `text` in lines of at most `width` characters, for panels: a line break in the
// text starts a new line and a word longer than a line is cut into pieces. The last line is
// the one the text ends in: empty when the text is empty or ends with a line break.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);

// The text with its Latin-1 letters in lower case (A-Z and the accented capitals), for
// comparisons that ignore case.
std::string FoldCase(std::string_view text);
