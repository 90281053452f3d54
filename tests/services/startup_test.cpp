#include <gtest/gtest.h>

#include <string>

#include "editor_test_support.h"
#include "services/services.h"

namespace {

// In a folder of its own, where the face pictures are found in the program's data folder and
// the fonts where the platform loads them, the start-up steps have nothing to report.
TEST(StartupTest, NothingToReportWhenEverythingIsThere) {
  InTempFolder folder;
  testing::internal::CaptureStderr();
  StartupStep1();
  StartupStep2();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
