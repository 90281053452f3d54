#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "tests/support/program_state.h"
#include "tests/support/screen_log.h"
#include "tests/support/temp_folder.h"

// Runs `call` on `script`; the script must be used up exactly and the call must not wait for
// more.
template <typename Call>
auto RunScript(const std::string& script, Call call) {
  headless::Start(script);
  decltype(call()) result{};
  try {
    result = call();
  } catch (const headless::ScriptExhausted& e) {
    ADD_FAILURE() << "the dialog still waits: " << e.what();
  }
  EXPECT_TRUE(headless::ScriptDone()) << "the dialog ended before the script";
  return result;
}
