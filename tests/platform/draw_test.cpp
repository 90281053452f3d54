#include <gtest/gtest.h>

#include <vector>

#include "platform/graph.h"
#include "platform/headless.h"
#include "tests/support/screen_log.h"

namespace {

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { StartScript(""); }
};

// Every pixel of colour `colour` inside the box (x1..x2, y1..y2), row by row as 0/1 text.
std::string Mask(int x1, int y1, int x2, int y2, int colour) {
  std::string rows;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) rows += GetPixel(x, y) == colour ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

TEST_F(DrawTest, BarIncludesBothCornersInEitherOrder) {
  SetFillStyle(SOLID_FILL, 4);
  Bar(5, 4, 2, 2);
  EXPECT_EQ(Mask(1, 1, 6, 5, 4),
            "......\n"
            ".####.\n"
            ".####.\n"
            ".####.\n"
            "......\n");
}

TEST_F(DrawTest, LinesIncludeBothEndPointsWhicheverWayTheyRun) {
  struct Case {
    int x1, y1, x2, y2;
    const char* mask;  // the box 0..4 x 0..2
  };
  const Case cases[] = {
      {0, 0, 4, 0, "#####\n.....\n.....\n"}, {4, 2, 0, 2, ".....\n.....\n#####\n"},
      {2, 0, 2, 2, "..#..\n..#..\n..#..\n"}, {0, 0, 2, 2, "#....\n.#...\n..#..\n"},
      {2, 2, 0, 0, "#....\n.#...\n..#..\n"}, {3, 1, 3, 1, ".....\n...#.\n.....\n"},
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetColor(9);
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Mask(0, 0, 4, 2, 9), c.mask) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
  // The same pixels whichever end a shallow line starts from.
  ClearDevice();
  Line(0, 0, 7, 3);
  const std::string forwards = Mask(0, 0, 7, 3, 9);
  ClearDevice();
  Line(7, 3, 0, 0);
  EXPECT_EQ(Mask(0, 0, 7, 3, 9), forwards);
}

TEST_F(DrawTest, LineToMovesTheCurrentPositionAndLineDoesNot) {
  MoveTo(10, 10);
  LineTo(20, 15);
  EXPECT_EQ(GetX(), 20);
  EXPECT_EQ(GetY(), 15);
  Line(0, 0, 5, 5);
  EXPECT_EQ(GetX(), 20);
  EXPECT_EQ(GetPixel(10, 10), 15);
  EXPECT_EQ(GetPixel(20, 15), 15);
}

TEST_F(DrawTest, FloodFillIsFourConnectedAndStopsAtTheBorder) {
  // A closed box of colour 5 with a diagonal gap: the fill must not leak through a corner.
  SetColor(5);
  MoveTo(0, 0);
  LineTo(4, 0);
  LineTo(4, 4);
  LineTo(0, 4);
  LineTo(0, 0);
  PutPixel(2, 2, 5);
  PutPixel(6, 6, 3);  // outside, diagonal to the box's corner
  SetFillStyle(SOLID_FILL, 12);
  FloodFill(1, 1, 5);
  EXPECT_EQ(Mask(0, 0, 6, 6, 12),
            ".......\n"
            ".###...\n"
            ".#.#...\n"
            ".###...\n"
            ".......\n"
            ".......\n"
            ".......\n");
  EXPECT_EQ(GetPixel(6, 6), 3);
  // A border drawn as a diagonal only still holds a 4-connected fill back.
  ClearDevice();
  Line(10, 0, 0, 10);
  FloodFill(0, 0, 5);
  EXPECT_EQ(GetPixel(9, 0), 12);
  EXPECT_EQ(GetPixel(10, 1), 0);
  EXPECT_EQ(GetPixel(639, 479), 0);
}

TEST_F(DrawTest, FloodFillOnTheBorderColourOrWithTheSameColourEnds) {
  SetFillStyle(SOLID_FILL, 0);
  FloodFill(100, 100, 0);  // the seed is on the border colour: nothing happens
  EXPECT_EQ(GetPixel(100, 100), 0);
  FloodFill(100, 100, 14);  // fills the whole black screen with black again, and ends
  EXPECT_EQ(GetPixel(100, 100), 0);
}

TEST_F(DrawTest, EverythingIsClippedAndOutsideReadsZero) {
  SetFillStyle(SOLID_FILL, 6);
  Bar(-20, -20, 2, 1);
  Bar(630, 470, 700, 900);
  SetColor(7);
  Line(-100, 200, 1000, 200);
  PutPixel(-1, 5, 7);
  PutPixel(640, 5, 7);
  EXPECT_EQ(GetPixel(0, 0), 6);
  EXPECT_EQ(GetPixel(2, 1), 6);
  EXPECT_EQ(GetPixel(3, 1), 0);
  EXPECT_EQ(GetPixel(639, 479), 6);
  EXPECT_EQ(GetPixel(0, 200), 7);
  EXPECT_EQ(GetPixel(639, 200), 7);
  for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 480}}) EXPECT_EQ(GetPixel(x, y), 0);
}

TEST_F(DrawTest, GetImagePutImageRoundTrip) {
  for (int y = 10; y < 20; ++y)
    for (int x = 30; x < 37; ++x) PutPixel(x, y, (x * 3 + y) % 16);
  std::vector<unsigned char> saved(ImageSize(30, 10, 36, 19));
  GetImage(36, 19, 30, 10, saved.data());
  const std::string before = Mask(30, 10, 36, 19, 7) + Mask(30, 10, 36, 19, 2);
  SetFillStyle(SOLID_FILL, 0);
  Bar(0, 0, 639, 479);
  PutImage(200, 100, saved.data(), COPY_PUT);
  EXPECT_EQ(Mask(200, 100, 206, 109, 7) + Mask(200, 100, 206, 109, 2), before);
  EXPECT_EQ(GetPixel(207, 100), 0);
  // Put back partly off the screen: the visible part lands, nothing else is touched.
  PutImage(635, 475, saved.data(), COPY_PUT);
  EXPECT_EQ(GetPixel(635, 475), (30 * 3 + 10) % 16);
  EXPECT_EQ(GetPixel(639, 479), (34 * 3 + 14) % 16);
}

TEST_F(DrawTest, PaletteChangesThePresentedColourNotTheStoredNumber) {
  SetFillStyle(SOLID_FILL, 3);
  Bar(0, 0, 9, 9);
  EXPECT_EQ(headless::PresentedPixel(5, 5), (headless::Rgb{0, 170, 170}));
  SetRGBPalette(3, 13, 13, 13);
  EXPECT_EQ(GetPixel(5, 5), 3);
  EXPECT_EQ(headless::PresentedPixel(5, 5), (headless::Rgb{53, 53, 53}));
  EXPECT_EQ(headless::PresentedPixel(20, 20), (headless::Rgb{0, 0, 0}));
  const PaletteEntry entry = GetPaletteEntry(3);
  EXPECT_EQ(entry.Red + entry.Green + entry.Blue, 39);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "");  // back to the standard palette
  EXPECT_EQ(GetPaletteEntry(3).Green, 42);
  EXPECT_EQ(GetPaletteEntry(15).Red, 63);
}

}  // namespace
