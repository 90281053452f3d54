#pragma once

// The clock: the local time of day (the script backend: a virtual clock that starts at
// 12:00:00.00 and moves on by each Delay and by about a millisecond per poll that finds no
// input).
void GetTime(int& hour, int& minute, int& second, int& hundredths);

// Waits `ms` milliseconds while the window stays alive.
void Delay(int ms);
