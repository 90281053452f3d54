#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Pieces of outside text (a file's values, command-line arguments, script lines) in messages,
// so that a long value cannot flood a message and a control character cannot steer the
// terminal it is written to.

// The most bytes of such a piece a message shows.
inline constexpr std::size_t MAX_QUOTED_BYTES = 40;

// How many bytes of UTF-8 `text` a message shows: all of them up to MAX_QUOTED_BYTES, else
// MAX_QUOTED_BYTES or fewer so that no character is split.
std::size_t QuotedLength(std::string_view text);

// `text` (UTF-8) in double quotes for a message, cut after QuotedLength bytes with "...", its
// control characters (C0, DEL and C1) shown as "?": `"MATH101-01"`, `"aaaa...aaa..."`.
std::string Quoted(std::string_view text);

// The same without the quotes, for a piece a message names as it stands (a subject's code in
// "MATH 101: ...").
std::string Shortened(std::string_view text);

// The most bytes of a path a message shows whole. A path is the user's own name for a file,
// however long: only one longer than any the user would type or see is cut.
inline constexpr std::size_t MAX_SHOWN_PATH_BYTES = 240;

// A path (UTF-8) as a message names it, unquoted: whole up to MAX_SHOWN_PATH_BYTES, else its
// beginning and its end (where the file's own name is) with "..." between them, no character
// split; control characters shown as "?", as in Quoted.
std::string ShownPath(std::string_view path);
