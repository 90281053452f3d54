// Opens the window and waits for a key or a button the way the program's dialogs do (show the
// pointer, then poll the keyboard and the mouse in a loop that never sleeps itself), for a
// number of seconds (10 by default), then prints the processor time it used. With --caret it
// also reads the clock and blinks a caret cell every half second, as the text field does.
//
//   xvfb-run -a build/tools/idle_probe/slotsmith-idle-probe [SECONDS] [--caret]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10.0;
  bool caret = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--caret")
      caret = true;
    else
      seconds = std::atof(argv[i]);
  }
  std::string error;
  if (!StartWindowBackend(error)) {
    std::fprintf(stderr, "slotsmith-idle-probe: %s\n", error.c_str());
    return 1;
  }
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "");
  SetFillStyle(SOLID_FILL, Colour::BLUE);
  Bar(0, 0, 100, 479);
  SetColor(Colour::YELLOW);
  OutTextXY(120, 100, "Waiting for a key or a click...");

  const double cpu_start = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  long long polls = 0;
  MouseShowPointer();
  int x = 0, y = 0, buttons = 0;
  int last_blink = -1000;  // hundredths within the minute
  bool caret_on = false;
  while (std::chrono::steady_clock::now() < end) {
    ++polls;
    if (KeyPressed()) break;
    if (caret) {
      int hour = 0, minute = 0, second = 0, hundredths = 0;
      GetTime(hour, minute, second, hundredths);
      const int now = second * 100 + hundredths;
      if (now > last_blink + 50 || now < last_blink) {
        caret_on = !caret_on;
        MouseHidePointer();
        SetFillStyle(SOLID_FILL, caret_on ? Colour::LIGHT_BLUE : Colour::DARK_GREY);
        Bar(119, 122, 126, 135);
        OutTextXY(120, 120, "a");
        MouseShowPointer();
        last_blink = now;
      }
    }
    MouseGetState(x, y, buttons);
    if (buttons != 0) break;
  }
  MouseHidePointer();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = CpuSeconds() - cpu_start;
  std::printf("waited %.1f s with %lld polls; processor time %.3f s = %.1f%% of one core\n", wall,
              polls, cpu, 100.0 * cpu / wall);
  CloseGraph();
  return 0;
}
