#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Internal to the platform layer, browser edition only: the calls into the page that holds the
// program (web/page/main.js). The page calls back into the program through the functions
// exported by web_backend.cpp.

namespace platform::web {

// Puts 640 x 480 red, green, blue, alpha quadruples on the page's canvas.
void Present(const std::uint8_t* rgba);

// Milliseconds on the page's steady clock, and the local time of day in milliseconds.
double NowMs();
double MillisOfDay();

// Hands control to the browser: for `ms` milliseconds, or (0) only for the events waiting.
void Sleep(int ms);

// The speaker's square wave; 0: silence.
void Sound(int hz);

// The program's folder has changed: the page keeps it in the browser's storage.
void KeepFolder();
// Offers the file at `path` as a download under `name`.
void OfferDownload(const std::string& path, const std::string& name);

// Prints a laid-out page (JSON) through the browser and offers it as the PDF file `name`.
void PrintPage(const std::string& name, const std::string& page_json);
// Shows a laid-out page (JSON) beside the canvas; empty: none.
void ShowBeside(const std::string& page_json);
// Shows the places of a best list (JSON) beside the canvas; empty: none.
void ShowPlaces(const std::string& places_json);
// The texts the screen shows, in reading order (Latin-1), for the page's readers.
void ShowScreenTexts(const std::vector<std::string>& lines);

// The script the page asks to run instead of the user's input (empty: none), and whether the
// scripted run has a pointing device.
std::string ScriptFromPage();
bool ScriptUsesMouse();
// Whether the page keeps the texts drawn (its tests ask for them).
bool PageRecordsTexts();
// A text drawn: the text log line of a scripted run (see headless::FormatTextRecord), the text
// itself (Latin-1) otherwise.
void RecordText(std::string_view line);
void RecordLatin1Text(std::string_view latin1);

}  // namespace platform::web
