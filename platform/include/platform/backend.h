#pragma once

#include <string>

// Which backend the platform calls run on. The program chooses once, before InitGraph.

// The real window (SDL2). Returns false, with the reason in `error`, when no window can be
// opened (for instance when there is no display); nothing else may be called then.
bool StartWindowBackend(std::string& error);
