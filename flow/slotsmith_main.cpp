// slotsmith: the timetable program in its window.
#include <iostream>
#include <string>

#include "flow/program.h"
#include "platform/backend.h"

int main() {
  std::string error;
  if (!StartWindowBackend(error)) {
    std::cerr << "slotsmith: cannot open the program's window: " << error << "\n";
    return 1;
  }
  return RunProgram();
}
