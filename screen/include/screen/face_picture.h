#pragma once

#include <string_view>

// Draws a face picture file (3-byte run-length records) with its top-left pixel at (x, y). The
// file is looked up with FindDataFile. A missing or broken file draws what could be read,
// writes one line about it to standard error and returns: a result screen never ends the
// program.
void DrawFacePicture(int x, int y, std::string_view file_name);
