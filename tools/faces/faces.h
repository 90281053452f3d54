#pragma once

#include "canvas.h"

// The two faces of the result screens, drawn on the panel face colour (8) so that they sit on
// the panel. Colours 2, 3, 4 and 7 are left out: the panels and the search reprogram them.

// Beside a combination that was found: 120 x 128, drawn at (372, 222).
Canvas DrawEcstaticFace();

// On the screen that found no combination: 190 x 125, drawn at (300, 200).
Canvas DrawOverwhelmedFace();
