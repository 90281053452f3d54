#pragma once

// Wipes the screen and paints the fixed frame: the blue sidebar with the title, the credit line
// and the Escape hint. Afterwards the drawing colour is 9, the fill solid black and the text
// style the default font, horizontal, size 1 (callers rely on this).
void DrawScreenFrame();

// How many times DrawScreenFrame has run: each time a screen begins.
unsigned long ScreenFramesDrawn();
