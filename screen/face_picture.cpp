#include "screen/face_picture.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/graph.h"

namespace {

// Every record: one unsigned byte, then a signed little-endian 16-bit number.
constexpr std::size_t RECORD_SIZE = 3;
constexpr std::size_t HEADER_RECORDS = 2;

std::int16_t SecondField(const unsigned char* record) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(record[1]) |
                                   static_cast<std::uint16_t>(record[2]) << 8);
}

void Complain(std::string_view file_name, const std::string& what) {
  std::cerr << "slotsmith: face picture " << file_name << ": " << what << '\n';
}

}  // namespace

void DrawFacePicture(int x, int y, std::string_view file_name) {
  // A face only decorates a result screen; a picture that cannot be drawn must not cost the
  // user the results, so every problem is reported and the screen goes on without it.
  std::ifstream file(FindDataFile(file_name), std::ios::binary);
  if (!file) {
    Complain(file_name, "cannot be opened; the screen is drawn without it");
    return;
  }
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
  if (file.bad()) {
    Complain(file_name, "cannot be read; the screen is drawn without it");
    return;
  }
  if (bytes.size() < HEADER_RECORDS * RECORD_SIZE) {
    Complain(file_name, "is too short for its header; nothing is drawn");
    return;
  }

  // Drawing goes on to the end of the file; the height (second record) only says where a
  // notice or a question would cut the picture, which is then left out.
  const int width = SecondField(bytes.data());
  const int height = SecondField(bytes.data() + RECORD_SIZE);
  if (CoverMeets(x, y, x + width - 1, y + height - 1)) return;
  const std::size_t whole_records = bytes.size() / RECORD_SIZE;

  int px = x;
  int py = y;
  for (std::size_t r = HEADER_RECORDS; r < whole_records; ++r) {
    const unsigned char* run = bytes.data() + r * RECORD_SIZE;
    const int colour = run[0];
    const int length = SecondField(run);
    if (length > 0) {
      // Only the part of a run on the screen is plotted, since the rest would be clipped anyway:
      // a broken file full of long runs must not keep the result screen waiting.
      if (py >= 0 && py < SCREEN_HEIGHT) {
        const int to = std::min(px + length, SCREEN_WIDTH);
        for (int column = std::max(px, 0); column < to; ++column) PutPixel(column, py, colour);
      }
      px += length;
    }
    // Once per run, so a run longer than what is left of its row is drawn in full on it.
    if (px >= x + width) {
      px = x;
      ++py;
    }
  }

  if (bytes.size() % RECORD_SIZE != 0) {
    Complain(file_name, "ends in a broken record; the picture is drawn up to it");
  }
}
