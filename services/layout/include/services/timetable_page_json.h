#pragma once

#include <string>
#include <vector>

#include "services/timetable_layout.h"

// A laid-out page (see timetable_layout.h) as JSON, for renderers outside the program (the
// browser edition's page draws it and makes its PDF):
//   {"paper": {"width": W, "height": H, "name": "A4"},
//    "commands": [{"kind": "box", "x", "y", "w", "h", "fill": [r, g, b] or null,
//                  "stroke": [r, g, b] or null, "lineWidth"},
//                 {"kind": "line", "x1", "y1", "x2", "y2", "colour": [r, g, b], "lineWidth"},
//                 {"kind": "text", "x", "y", "align": "left" | "centre" | "right", "size",
//                  "style": "regular" | "bold" | "italic", "colour": [r, g, b], "text", "width"}],
//    "title", "figures": [text...], "classes": [text...]}
// in painting order, with the units and meanings of timetable_layout.h.
std::string TimetablePageJson(const TimetablePage& page);

// Places of the best list, each with its page, as JSON for the browser edition's page:
// {"shown": SHOWN, "places": [{"position": N, "page": PAGE}, ...]}, PAGE as above.
struct PlacePage {
  int Position = 0;
  TimetablePage Page;
};
std::string TimetablePlacesJson(const std::vector<PlacePage>& places, int shown);
