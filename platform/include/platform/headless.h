#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The headless script backend: the same picture, palette and fonts without a window. Input
// comes from a script in the replay tool's language, time from a virtual clock, and every text
// drawn is recorded. The replay tool and the tests run the real program code on it.
//
// Script lines (blank lines and # comments are ignored):
//   key NAME [xN]        a key, N times: one character, or Enter, Esc, Tab, Backspace, Space,
//                        Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1..F12,
//                        ShiftTab
//   text STRING          each character of the rest of the line as one key
//   move X Y             move the pointer
//   click X Y [BUTTONS]  press at X,Y and release there; BUTTONS left (default), right,
//                        middle or left+right
//   press X Y [BUTTONS], release X Y
//   wait MS              let MS milliseconds of virtual time pass with no input
//   wait-text STRING     hold the following lines back until a text containing STRING has
//                        been drawn since the previous line was delivered
//   snap NAME            write the picture, pointer included where visible, to DIR/NAME.png
// What a line may ask is bounded: N 1..1000, MS 0..86400000 (a day), 200,000 steps in all.
// Each input line is delivered when the program has consumed the previous input and polls the
// keyboard or the mouse again: a key (each key of `key X xN` and of `text` on its own) is
// consumed when the key queue is empty again, a pointer state (move, each half of a click) when
// the program has read it with MouseGetState. A program that polls only the keyboard ignores
// the pointer: a state it has not read during 100 keyboard polls counts as consumed.
//
// The virtual clock moves on by each Delay and by 1 ms for every poll (KeyPressed,
// MouseGetState, each turn of a waiting ReadKey) that finds no new input. `wait MS` holds the
// next line back for MS ms of that clock. While the program only waits out a wait (it polls
// without reading the clock, drawing or sounding in between) the clock moves on at once, by
// whole turns of its loop, so the run is the same as polling through it, only without the
// cost: a day's wait at a menu takes no time. A program that reads the clock as it waits (a
// blinking caret, the search) sees every millisecond pass as before.
//
// The end of a run: ReadKey with an empty queue throws ScriptExhausted at once when the script
// has run out. A poll that finds nothing throws it only after the script has run out and the
// program has gone on polling for 10 s of virtual time more, so a computation that polls
// KeyPressed between slices of work can still finish after the last line (a long one must be
// waited for in the script with wait-text). It is also thrown when a wait-text has waited 60 s
// of virtual time, or when delivered input has not been taken for 60 s.

namespace headless {

struct Options {
  std::filesystem::path OutDir;  // where snap and the text log go; empty: nowhere
  bool Mouse = true;             // false: no pointing device
};

// Thrown from a poll or a wait when the script has run out (or a wait-text has waited 60 s of
// virtual time) while the program still waits for input.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Thrown by Start for a script that cannot be read (the message names the line).
struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Makes the script backend the current one, with a fresh picture, palette, graphics state, key
// queue, pointer (hidden, counter -1, at 0,0), clock (12:00:00.00) and text log.
void Start(std::string_view script, const Options& options = {});

// One OutTextXY call.
struct TextRecord {
  int X = 0, Y = 0, Colour = 0, Font = 0, Direction = 0, Size = 0;
  std::string Text;  // Latin-1, as drawn
};
const std::vector<TextRecord>& TextLog();
void ClearTextLog();
// The text log line of a record: x y colour font direction size "text" (UTF-8, \" and \\).
std::string FormatTextRecord(const TextRecord& record);

// True when every script line has been delivered.
bool ScriptDone();

// Milliseconds of virtual time since Start.
long long VirtualMillis();

// Hertz of every Sound call so far (0 for NoSound), for tests of beeps.
const std::vector<int>& SoundLog();

// The colour of one presented pixel, 8 bits per component (the palette applied; the pointer
// on top when visible and with_pointer is set). Black outside the screen.
struct Rgb {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  bool operator==(const Rgb&) const = default;
};
Rgb PresentedPixel(int x, int y, bool with_pointer = true);

// Writes the presented picture (palette applied; the pointer drawn on top when visible and
// with_pointer is set) as a PNG file. False when the file cannot be written.
bool WritePng(const std::filesystem::path& file, bool with_pointer = true);

}  // namespace headless
