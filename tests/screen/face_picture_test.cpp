/*
 * Draws small run-length pictures on a headless screen and compares the result with pixels worked
 * out from hand-written segments, then checks the layout of the shipped pictures. WriteFixture
 * turns a list of records into a file, DrawFacePicture reads and paints it, and GetPixel reads the
 * screen back. The lengths of the first two records are the picture's width and height; the
 * records after them are runs of one colour. The drawing cases each call headless::Start first and
 * take unpainted pixels to be 0.
 */
#include "screen/face_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int X = 50;
constexpr int Y = 40;

struct Record {
  int First, Second;
};

struct Segment {  // pixels x0..x1 of row y, relative to (X, Y)
  int X0, X1, Y, Colour;
};

// Stores a record as a colour byte and a signed 16-bit length, low byte first: -4 becomes 0xFFFC
// and is written as FC FF. One or two extra bytes leave an incomplete record at the end. The
// stream closes on return, so the file is complete before it is drawn.
std::filesystem::path WriteFixture(const TempFolder& folder, const std::string& name,
                                   const std::vector<Record>& records, int extra_bytes = 0) {
  const auto path = folder / (name + ".fst");
  // Binary mode matters: a length of 10 is the byte 0x0A, which a text stream on Windows would
  // expand to two bytes, shifting the records behind it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Record& r : records) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(r.Second));
    out.put(static_cast<char>(r.First));
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  }
  for (int i = 0; i < extra_bytes; ++i) out.put('\x05');
  return path;
}

TEST(DrawFacePicture, RunsRowsAndBrokenFiles) {
  // A row ends once its runs reach the width, and a run is not split: at width 10 a run of 25
  // paints x 0 to 24 on one row, and the next run starts at 0 on the row below. Zero and negative
  // lengths paint nothing and leave the position alone, so the run after them starts at x 3. The
  // length 258 is 0x0102; with its bytes swapped it would be 513.
  struct Case {
    const char* Name;
    std::vector<Record> Records;
    int ExtraBytes;  // a broken last record
    std::vector<Segment> Expected;
    bool Complains;
  } const cases[] = {
      {"header_only", {{0, 10}, {0, 3}}, 0, {}, false},
      {"header_bytes_ignored", {{0xFF, 4}, {0xFF, 1}, {5, 4}}, 0, {{0, 3, 0, 5}}, false},
      {"row_wrap",
       {{0, 10}, {0, 2}, {5, 4}, {6, 6}, {9, 10}},
       0,
       {{0, 3, 0, 5}, {4, 9, 0, 6}, {0, 9, 1, 9}},
       false},
      {"long_run_past_the_edge",
       {{0, 10}, {0, 2}, {5, 25}, {6, 3}},
       0,
       {{0, 24, 0, 5}, {0, 2, 1, 6}},
       false},
      {"zero_and_negative_lengths",
       {{0, 10}, {0, 2}, {5, 3}, {6, 0}, {7, -4}, {9, 7}, {10, 2}},
       0,
       {{0, 2, 0, 5}, {3, 9, 0, 9}, {0, 1, 1, 10}},
       false},
      {"little_endian_length", {{0, 300}, {0, 1}, {5, 258}}, 0, {{0, 257, 0, 5}}, false},
      {"width_zero", {{0, 0}, {0, 2}, {5, 3}, {6, 2}}, 0, {{0, 2, 0, 5}, {0, 1, 1, 6}}, false},
      {"width_negative", {{0, -5}, {0, 2}, {5, 3}, {6, 2}}, 0, {{0, 2, 0, 5}, {0, 1, 1, 6}}, false},
      {"truncated_run", {{0, 10}, {0, 2}, {5, 4}}, 2, {{0, 3, 0, 5}}, true},
      {"truncated_header", {{0, 10}}, 1, {}, true},
      {"empty", {}, 0, {}, true},
  };
  const TempFolder folder("slotsmith_face");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = WriteFixture(folder, c.Name, c.Records, c.ExtraBytes);
    headless::Start("");
    // Capturing starts after the screen does, so the text holds only what the drawing call writes.
    testing::internal::CaptureStderr();
    DrawFacePicture(X, Y, path.string());
    const std::string complaint = testing::internal::GetCapturedStderr();

    // The whole screen is compared, not just the picture's rectangle, so a stray pixel far away
    // fails too.
    std::vector<int> expected(SCREEN_WIDTH * SCREEN_HEIGHT, 0);
    for (const Segment& s : c.Expected) {
      for (int x = s.X0; x <= s.X1; ++x) expected[(Y + s.Y) * SCREEN_WIDTH + X + x] = s.Colour;
    }
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        ASSERT_EQ(GetPixel(x, y), expected[y * SCREEN_WIDTH + x]) << "at " << x << "," << y;
      }
    }
    if (c.Complains) {
      EXPECT_NE(complaint.find(path.string()), std::string::npos) << complaint;
      // The first newline must also be the last character. An empty complaint would pass this
      // check, since both sides become npos; the search for the path above catches that.
      EXPECT_EQ(complaint.find('\n'), complaint.size() - 1) << "one line: " << complaint;
    } else {
      EXPECT_EQ(complaint, "");
    }
  }
}

// Runs that cross the edges of the screen are drawn up to them and the rows go on as before.
TEST(DrawFacePicture, RunsAcrossTheScreenEdges) {
  // Hidden pixels still count towards the row. From x -3 a run of 4 covers -3 to 0 and shows one
  // pixel, and the next run starts at 1. In the last case the run from -32000 ends at 766 and
  // fills the visible row, while the run of 5 on the row below stays left of the screen.
  struct Case {
    const char* Name;
    int X, Y;
    std::vector<Record> Records;
    std::vector<Segment> Expected;  // in screen pixels
  } const cases[] = {
      {"left edge",
       -3,
       10,
       {{0, 10}, {0, 2}, {5, 4}, {6, 6}, {9, 10}},
       {{0, 0, 10, 5}, {1, 6, 10, 6}, {0, 6, 11, 9}}},
      {"right edge",
       635,
       10,
       {{0, 10}, {0, 2}, {5, 3}, {6, 7}, {9, 10}},
       {{635, 637, 10, 5}, {638, 639, 10, 6}, {635, 639, 11, 9}}},
      {"bottom edge",
       20,
       478,
       {{0, 4}, {0, 3}, {5, 4}, {6, 4}, {9, 4}},
       {{20, 23, 478, 5}, {20, 23, 479, 6}}},
      {"top edge", 20, -2, {{0, 4}, {0, 3}, {5, 4}, {6, 4}, {9, 4}}, {{20, 23, 0, 9}}},
      {"a long run from far left across the screen",
       -32000,
       5,
       {{0, 32767}, {0, 2}, {6, 32767}, {9, 5}},
       {{0, 639, 5, 6}}},
  };
  const TempFolder folder("slotsmith_face");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = WriteFixture(folder, c.Name, c.Records);
    headless::Start("");
    DrawFacePicture(c.X, c.Y, path.string());
    std::vector<int> expected(SCREEN_WIDTH * SCREEN_HEIGHT, 0);
    for (const Segment& s : c.Expected) {
      for (int x = s.X0; x <= s.X1; ++x) expected[s.Y * SCREEN_WIDTH + x] = s.Colour;
    }
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        ASSERT_EQ(GetPixel(x, y), expected[y * SCREEN_WIDTH + x]) << "at " << x << "," << y;
      }
    }
  }
}

TEST(DrawFacePicture, AMissingFileIsReportedAndTheScreenGoesOn) {
  headless::Start("");
  testing::internal::CaptureStderr();
  DrawFacePicture(X, Y, "no_such_face.fst");
  const std::string complaint = testing::internal::GetCapturedStderr();
  EXPECT_NE(complaint.find("no_such_face.fst"), std::string::npos);
  for (int y = 0; y < SCREEN_HEIGHT; y += 3) {
    for (int x = 0; x < SCREEN_WIDTH; x += 3) ASSERT_EQ(GetPixel(x, y), 0);
  }
}

// The shipped pictures: well formed, inside their limits, in colours that no panel or search
// reprograms, and every row exactly as wide as the picture.
TEST(FacePictureFiles, AreWellFormed) {
  struct Case {
    const char* Name;
    int MaxWidth, MaxHeight;
  } const cases[] = {{"ecstatic.fst", 120, 128}, {"owhelmed.fst", 190, 125}};
  const std::set<int> reprogrammed = {2, 3, 4, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::ifstream in(FindDataFile(c.Name), std::ios::binary);
    ASSERT_TRUE(in) << FindDataFile(c.Name);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 6u);
    ASSERT_EQ(bytes.size() % 3, 0u);
    // Reads the length of record r; the cast to 16 bits restores the sign, so a negative length
    // fails the checks below instead of passing as a large one.
    auto second = [&](std::size_t r) {
      return static_cast<std::int16_t>(bytes[r * 3 + 1] | bytes[r * 3 + 2] << 8);
    };
    const int width = second(0), height = second(1);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, c.MaxWidth);
    EXPECT_GT(height, 0);
    EXPECT_LE(height, c.MaxHeight);
    int rows = 0, filled = 0;
    // Record 0 holds the width and record 1 the height, so the runs start at 2.
    for (std::size_t r = 2; r < bytes.size() / 3; ++r) {
      const int colour = bytes[r * 3];
      EXPECT_LE(colour, 15);
      EXPECT_EQ(reprogrammed.count(colour), 0u) << "colour " << colour;
      ASSERT_GT(second(r), 0);
      filled += second(r);
      // Stricter than the drawing code, which accepts a run past the width: here the runs of a row
      // must add up to it exactly.
      ASSERT_LE(filled, width) << "row " << rows;
      if (filled == width) {
        ++rows;
        filled = 0;
      }
    }
    // A remainder would mean that the last row stops short of the width.
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(rows, height);
  }
}

}  // namespace
