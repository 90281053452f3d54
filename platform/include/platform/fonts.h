#pragma once

#include <string_view>

// Where the stroked fonts (2 Small, 4 Gothic) are read from: the Hershey font files of the
// hershey-fonts-data package (futural.jhf for Small, gothgbt.jhf for Gothic), by default in the
// folder that package installs. Changing the folder drops the fonts read so far, so the next
// text in a stroked font reads its file again (or falls back to the default font at size 1
// when the file is missing). For tests and for running with fonts elsewhere.
//
// Latin-1 letters beyond ASCII, which the Hershey files do not hold, are drawn as their base
// letter with the accent added in strokes (acute, grave, circumflex, tilde, diaeresis, ring,
// cedilla, slash); letters without an ASCII base as the nearest letter (Æ A, ß B, Þ P, ð d),
// × as x; other characters outside ASCII leave a blank.
void SetStrokedFontFolder(std::string_view folder);
