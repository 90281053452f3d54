#pragma once

#include <string_view>

// The font of the printed timetable and the widths of its texts, known without a font library.

inline constexpr const char* PAGE_FONT = "DejaVu Sans";

enum class FontStyle { Regular, Bold, Italic };

// The width, in the units of `size` (points on the page), of a Latin-1 text set in PAGE_FONT.
double TextWidth(std::string_view latin1, FontStyle style, double size);
