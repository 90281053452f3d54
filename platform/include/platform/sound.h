#pragma once

// The speaker: Sound starts a square wave of `hz` hertz, NoSound stops it. Without an audio
// device both do nothing else.
void Sound(int hz);
void NoSound();
