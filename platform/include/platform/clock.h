#pragma once

// The clock: the local time of day (the script backend: a virtual clock that starts at
// 12:00:00.00 and moves on by each Delay and by about a millisecond per poll that finds no
// input).
void GetTime(int& hour, int& minute, int& second, int& hundredths);

// Waits `ms` milliseconds while the window stays alive.
void Delay(int ms);

// True when time is virtual (the script backend): work that the program cuts into slices of
// real time is then cut by amount instead, so that a scripted run takes the same turns on every
// machine.
bool ClockIsVirtual();
