#pragma once

// Internal to the platform layer: what happens when the window's display goes away, and what
// its window manager does.

struct SDL_Window;

namespace platform {

// The exit status of a program whose display went away under it.
inline constexpr int EXIT_DISPLAY_LOST = 1;

// After SDL's video has started: when the display is an X server, losing the connection to it
// (the server ended, an ssh link that forwarded it dropped) ends the program at once with a
// message on standard error and EXIT_DISPLAY_LOST, without tearing the window down. Xlib's own
// handler calls exit(), whose exit handlers would destroy the window through the dead
// connection, and SDL then waits on it for ever, burning a core. Saves are whole-file writes,
// so ending at any moment tears nothing on disk. A request the X server refuses (a window
// already gone) is said on standard error and the program goes on, where Xlib would end it.
void EndOnLostDisplay();

// Whether a window manager will put `window` in full screen when asked. On an X server that is
// one that says it supports the full-screen state (EWMH); with none, or another, nobody
// answers the request while SDL takes the window for full screen. Other displays: true.
bool WindowManagerDoesFullScreen(SDL_Window* window);

}  // namespace platform
