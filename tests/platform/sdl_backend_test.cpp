/*
 * Checks that the window backend, started with no display named in the environment, returns false
 * and gives a reason.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"

namespace {

TEST(SdlBackendTest, WithoutADisplayTheWindowIsRefusedWithAReason) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  EXPECT_FALSE(StartWindowBackend(error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
