#include "services/notice_panel.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "screen/panel.h"

namespace {

constexpr int PANEL_X1 = 50, PANEL_X2 = 600, PANEL_BOTTOM = 430;
constexpr int TEXT_X = 60;
constexpr int LINE_HEIGHT = 12;
constexpr std::size_t LINE_CHARS = 66;  // (600 - 60 - 12) / 8
constexpr std::size_t MAX_LINES = 20;

}  // namespace

std::vector<std::string> NoticeLines(std::string_view text) {
  const std::string all(text);
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < all.size()) {
    if (all[i] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
      continue;
    }
    std::size_t end = all.find_first_of(" \n", i);
    if (end == std::string::npos) end = all.size();
    std::string word = all.substr(i, end - i);
    // A word longer than a line (a long file name) is cut into pieces.
    while (word.size() > LINE_CHARS) {
      if (!line.empty()) lines.push_back(line);
      lines.push_back(word.substr(0, LINE_CHARS));
      word.erase(0, LINE_CHARS);
      line.clear();
    }
    const std::size_t need = line.empty() ? word.size() : line.size() + 1 + word.size();
    if (need > LINE_CHARS) {
      lines.push_back(line);
      line = word;
    } else {
      line = line.empty() ? word : line + " " + word;
    }
    i = end;
    if (i < all.size() && all[i] == ' ') ++i;
  }
  // "Press ESC." is never split: it ends the last line or stands on a line of its own.
  constexpr std::string_view PRESS_ESC = "Press ESC.";
  if (line.empty()) {
    line = PRESS_ESC;
  } else if (line.size() + 1 + PRESS_ESC.size() <= LINE_CHARS) {
    line += " " + std::string(PRESS_ESC);
  } else {
    lines.push_back(line);
    line = PRESS_ESC;
  }
  lines.push_back(line);
  if (lines.size() > MAX_LINES) lines.erase(lines.begin(), lines.end() - MAX_LINES);
  return lines;
}

void ShowNotice(std::string_view text, NoticeKind kind) {
  const std::vector<std::string> lines = NoticeLines(text);
  const int n = static_cast<int>(lines.size());
  const int top = PANEL_BOTTOM - 30 - LINE_HEIGHT * (n - 1);

  // Without the buffer the notice is still shown; only the area under it is not restored.
  const unsigned size = ImageSize(PANEL_X1, top, PANEL_X2, PANEL_BOTTOM);
  std::unique_ptr<unsigned char[]> saved(new (std::nothrow) unsigned char[size]);
  if (saved) GetImage(PANEL_X1, top, PANEL_X2, PANEL_BOTTOM, saved.get());

  DrawPanel(PANEL_X1, top, PANEL_X2, PANEL_BOTTOM, SharedPanelStyle);
  SetColor(kind == NoticeKind::Problem ? Colour::LIGHT_RED : Colour::LIGHT_GREEN);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  for (int k = 0; k < n; ++k) OutTextXY(TEXT_X, top + 12 + LINE_HEIGHT * k, lines[k]);
  if (kind == NoticeKind::Problem) {
    Sound(400);
    Delay(250);
    NoSound();
  }
  while (ReadKey() != Key::ESCAPE) {
  }
  if (saved) PutImage(PANEL_X1, top, saved.get(), COPY_PUT);
}
