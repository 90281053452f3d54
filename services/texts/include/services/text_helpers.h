#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encoding/latin1.h"  // the conversions to and from UTF-8

// Small text conversions of the services module. The program's texts are Latin-1.

// The text without blanks at either end.
std::string TrimBlanks(std::string_view text);

// The words of `text` in lines of at most `width` characters, for panels: a line break in the
// text starts a new line, and a number stays on the line of the word after it ("1 day", "14
// weeks"). A word of more than `hyphenate_above` characters (when not 0) that does not fit
// the end of a line is broken there with a hyphen, at least three characters on either side;
// otherwise a word goes to the next line whole, and one longer than a line is cut into pieces.
// The last line is the one the text ends in: empty when the text is empty or ends with a line
// break.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width,
                                   std::size_t hyphenate_above = 0);

// The text with its Latin-1 letters in lower case (A-Z and the accented capitals), for
// comparisons that ignore case.
std::string FoldCase(std::string_view text);
