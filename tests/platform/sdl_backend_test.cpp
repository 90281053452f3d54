#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

TEST(SdlBackendTest, WithoutADisplayTheWindowIsRefusedWithAReason) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  EXPECT_FALSE(StartWindowBackend(error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

// Events that piled up while the program was busy reach it in their order: a name typed fast
// and a click made at once (on the dummy driver, which shows nothing and takes pushed events).
TEST(SdlBackendTest, TheProgramTakesInputInTheOrderItCame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  ASSERT_TRUE(StartWindowBackend(error)) << error;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "plan");
  SDL_PushEvent(&text);
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event click{};
    click.type = type;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 100;
    SDL_PushEvent(&click);
  }
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
  SDL_PushEvent(&enter);

  // The program looks at the pointer before the keyboard, as a text field's loop may. It polls
  // until it has seen as much as was sent (an idle poll may sleep about a millisecond).
  const std::string sent = "plan[]\r";
  std::string seen;
  int x = 0, y = 0, buttons = 0, last_buttons = 0;
  for (int polls = 0; polls < 100'000 && seen.size() < sent.size(); ++polls) {
    MouseGetState(x, y, buttons);
    if (buttons != last_buttons) seen += buttons != 0 ? "[" : "]";
    last_buttons = buttons;
    if (KeyPressed()) seen += static_cast<char>(ReadKey());
  }
  EXPECT_EQ(seen, sent);
}

}  // namespace
