#include "services/notice_panel.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "screen/at_rest.h"
#include "screen/panel.h"
#include "services/text_helpers.h"

namespace {

constexpr int PANEL_X1 = 50, PANEL_X2 = 600, PANEL_BOTTOM = 430;
constexpr int TEXT_X = 60;
constexpr int LINE_HEIGHT = 12;
constexpr std::size_t LINE_CHARS = 66;  // (600 - 60 - 12) / 8
constexpr std::size_t MAX_LINES = 20;

}  // namespace

std::vector<std::string> NoticeLines(std::string_view text) {
  std::vector<std::string> lines = WrapWords(text, LINE_CHARS);
  std::string& last = lines.back();
  // "Press ESC." is never split: it ends the last line or stands on a line of its own.
  constexpr std::string_view PRESS_ESC = "Press ESC.";
  if (last.empty()) {
    last = PRESS_ESC;
  } else if (last.size() + 1 + PRESS_ESC.size() <= LINE_CHARS) {
    last += " " + std::string(PRESS_ESC);
  } else {
    lines.emplace_back(PRESS_ESC);
  }
  // A text too long for the screen shows its beginning, which says what happened ("Nothing was
  // loaded."), and "..." where it is cut.
  if (lines.size() > MAX_LINES) {
    lines.resize(MAX_LINES - 1);
    constexpr std::string_view CUT = " ...";
    std::string& cut = lines.back();
    if (cut.size() + CUT.size() > LINE_CHARS) cut.resize(LINE_CHARS - CUT.size());
    cut += CUT;
    lines.emplace_back(PRESS_ESC);
  }
  return lines;
}

void ShowNotice(std::string_view text, NoticeKind kind) {
  const std::vector<std::string> lines = NoticeLines(text);
  const int n = static_cast<int>(lines.size());
  const int top = PANEL_BOTTOM - 30 - LINE_HEIGHT * (n - 1);

  ScreenCover cover(PANEL_X1, top, PANEL_X2, PANEL_BOTTOM);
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
  cover.PutBack();
}
