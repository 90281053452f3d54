#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The catalogue's text: its bytes as UTF-8, its values as the program's Latin-1 texts, and the
// places messages name.

// The most warnings kept for a subject, and for the catalogue as a whole, and the most notes of
// one kind: past them a last one counts the rest (a catalogue of a million rows without a time
// must not take a million lines).
inline constexpr std::size_t MAX_WARNINGS_KEPT = 100;

// The bytes as UTF-8 text in `text`: a view of `bytes` when they are UTF-8, else of
// `converted`. After UTF-8's byte-order mark they must be UTF-8; without one they are taken as
// UTF-8 when they are that, else as Windows-1252, and `warning` then names the first byte that
// is not UTF-8 (and the first UTF-8 character, which reads wrong so). False with `error` for
// what is no text: UTF-16 (by its byte-order mark), bytes after the mark that are not UTF-8
// (with the line and character).
bool DecodeCatalogue(std::string_view bytes, std::string& converted, std::string_view& text,
                     std::string& warning, std::string& error);

// A value of the catalogue as a Latin-1 text: blanks around taken off, every run of blanks,
// tabs and line breaks inside made one blank, typographic quotes, dashes and the ellipsis
// written as plain ASCII. A character Latin-1 has not (or a control character) is left out and
// the first one is named in `unshown` ("U+0141"), which is empty when nothing was left out.
std::string ValueText(std::string_view utf8, std::string& unshown);

inline bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text folded for comparisons: lower case (Latin-1 letters), blanks around taken off, runs
// of blanks inside one blank.
std::string MatchKey(std::string_view latin1);

// The same with every blank and punctuation mark gone: "math-101" and "MATH 101" agree.
std::string LooseKey(std::string_view latin1);

// A value quoted for a message (UTF-8, as Quoted quotes outside text, cut): "\"Mx\""; and
// the same unquoted, for the codes and names messages give as they stand.
std::string QuotedValue(std::string_view latin1);
std::string ShownValue(std::string_view latin1);

// "line 14, character 5": the place of byte `offset` of UTF-8 text, characters counted from 1.
std::string TextPlace(std::string_view text, std::size_t offset);

// "line 14"; "line 14, column 5 (Days)" for a field with its header's name.
std::string LinePlace(int line);
std::string FieldPlace(int line, int column, std::string_view header_utf8);
