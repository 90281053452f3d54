#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs in a fresh empty folder, so the current directory holds only what a test puts there.
class DataFilesTest : public ::testing::Test {
 protected:
  InTempFolder folder_;
};

TEST_F(DataFilesTest, CurrentFolderFirstThenTheSourceTreeElseTheNameUnchanged) {
  // The face pictures ship in the source tree's data folder.
  const std::string shipped = FindDataFile("ecstatic.fst");
  EXPECT_TRUE(fs::exists(shipped)) << shipped;
  EXPECT_NE(shipped, "ecstatic.fst");

  std::ofstream("ecstatic.fst") << "local copy";
  EXPECT_EQ(FindDataFile("ecstatic.fst"), "ecstatic.fst");

  EXPECT_EQ(FindDataFile("no-such-file.fst"), "no-such-file.fst");
  // A folder of that name is not a data file.
  fs::create_directory("sample.json");
  EXPECT_NE(FindDataFile("sample.json"), "sample.json");
}

}  // namespace
