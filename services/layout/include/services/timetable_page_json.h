#pragma once

#include <string>

#include "services/timetable_layout.h"

// A laid-out page (see timetable_layout.h) as JSON, for renderers outside the program (the
// browser edition's page draws it and makes its PDF):
//   {"paper": {"width": W, "height": H, "name": "A4"},
//    "commands": [{"kind": "box", "x", "y", "w", "h", "fill": [r, g, b] or null,
//                  "stroke": [r, g, b] or null, "lineWidth"},
//                 {"kind": "line", "x1", "y1", "x2", "y2", "colour": [r, g, b], "lineWidth"},
//                 {"kind": "text", "x", "y", "align": "left" | "centre" | "right", "size",
//                  "style": "regular" | "bold" | "italic", "colour": [r, g, b], "text", "width"}]}
// in painting order, with the units and meanings of timetable_layout.h.
std::string TimetablePageJson(const TimetablePage& page);
