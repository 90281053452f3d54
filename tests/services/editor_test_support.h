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

// The course and options editors stand on panels from x 110 to 630 with bevels 5 wide; every
// text drawn on them so far keeps the labels' margin (x 124: 8 blank columns) inside both bevels.
inline void ExpectTextsKeepTheMarginOfTheLabels() {
  for (const headless::TextRecord& r : headless::TextLog()) {
    if (r.Font != DEFAULT_FONT || r.X < 110) continue;  // the title sidebar
    EXPECT_GE(r.X, 124) << r.Text;
    EXPECT_LE(LastDotColumn(r), 630 - 5 - 1 - 8) << r.Text;
  }
}
