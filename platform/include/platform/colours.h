#pragma once

// The sixteen colour numbers of the picture, named after what the standard palette shows for
// them (platform/picture.cpp). A screen may change how a number looks with SetRGBPalette: every
// panel turns CYAN and LIGHT_GREY into its two greys, the search screen turns GREEN black and
// pulses RED; the names stay those of the numbers.
namespace Colour {
inline constexpr int BLACK = 0;
inline constexpr int BLUE = 1;
inline constexpr int GREEN = 2;
inline constexpr int CYAN = 3;
inline constexpr int RED = 4;
inline constexpr int MAGENTA = 5;
inline constexpr int BROWN = 6;
inline constexpr int LIGHT_GREY = 7;
inline constexpr int DARK_GREY = 8;
inline constexpr int LIGHT_BLUE = 9;
inline constexpr int LIGHT_GREEN = 10;
inline constexpr int LIGHT_CYAN = 11;
inline constexpr int LIGHT_RED = 12;
inline constexpr int LIGHT_MAGENTA = 13;
inline constexpr int YELLOW = 14;
inline constexpr int WHITE = 15;
}  // namespace Colour
