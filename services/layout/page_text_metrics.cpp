// The advance widths of DejaVu Sans, the printed timetable's font, so that the page can be laid
// out without a font library (the browser edition has none). Measured once with cairo at a size
// of 2048, the font's units per em, for the Latin-1 characters U+0020 to U+00FF (the C1 control
// characters U+007F to U+009F have no glyph and no width); the print tests check the tables
// against cairo, which places the toy API's glyphs by their advances without kerning.
#include "services/page_text_metrics.h"

#include <array>
#include <utility>

namespace {

constexpr int UNITS_PER_EM = 2048;
constexpr int FIRST_CODE = 0x20;
constexpr std::size_t CODE_COUNT = 0x100 - FIRST_CODE;

using WidthTable = std::array<short, CODE_COUNT>;

constexpr WidthTable REGULAR = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716, 0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    651,  821,  1303, 1303, 1303, 1303, 690,  1024, 1024, 2048, 965,  1253, 1716, 739,  2048, 1024,
    1024, 1716, 821,  821,  1024, 1303, 1303, 651,  1024, 821,  965,  1253, 1985, 1985, 1985, 1087,
    1401, 1401, 1401, 1401, 1401, 1401, 1995, 1430, 1294, 1294, 1294, 1294, 604,  604,  604,  604,
    1587, 1532, 1612, 1612, 1612, 1612, 1612, 1716, 1612, 1499, 1499, 1499, 1499, 1251, 1239, 1290,
    1255, 1255, 1255, 1255, 1255, 1255, 2011, 1126, 1260, 1260, 1260, 1260, 569,  569,  569,  569,
    1253, 1298, 1253, 1253, 1253, 1253, 1253, 1716, 1253, 1298, 1298, 1298, 1298, 1212, 1300, 1212,
};

constexpr WidthTable BOLD = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716, 0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    713,  934,  1425, 1425, 1303, 1425, 748,  1024, 1024, 2048, 1155, 1323, 1716, 850,  2048, 1024,
    1024, 1716, 897,  897,  1024, 1507, 1303, 778,  1024, 897,  1155, 1323, 2120, 2120, 2120, 1188,
    1585, 1585, 1585, 1585, 1585, 1585, 2222, 1503, 1399, 1399, 1399, 1399, 762,  762,  762,  762,
    1716, 1714, 1741, 1741, 1741, 1741, 1741, 1716, 1741, 1663, 1663, 1663, 1663, 1483, 1511, 1473,
    1382, 1382, 1382, 1382, 1382, 1382, 2146, 1214, 1389, 1389, 1389, 1389, 702,  702,  702,  702,
    1407, 1458, 1407, 1407, 1407, 1407, 1407, 1716, 1407, 1458, 1458, 1458, 1458, 1335, 1466, 1335,
};

// The oblique face has the regular widths but for four characters: the guillemets, the thorn
// and the ae ligature.
constexpr WidthTable ITALIC = [] {
  WidthTable widths = REGULAR;
  constexpr std::pair<int, short> OBLIQUE[] = {
      {0xAB, 1264}, {0xBB, 1264}, {0xDE, 1245}, {0xE6, 2038}};
  for (const auto& [code, width] : OBLIQUE)
    widths[static_cast<std::size_t>(code - FIRST_CODE)] = width;
  return widths;
}();

const WidthTable& TableOf(FontStyle style) {
  switch (style) {
    case FontStyle::Bold:
      return BOLD;
    case FontStyle::Italic:
      return ITALIC;
    case FontStyle::Regular:
      break;
  }
  return REGULAR;
}

}  // namespace

double TextWidth(std::string_view latin1, FontStyle style, double size) {
  const WidthTable& table = TableOf(style);
  long units = 0;
  for (const char c : latin1) {
    const int code = static_cast<unsigned char>(c);
    if (code >= FIRST_CODE) units += table[static_cast<std::size_t>(code - FIRST_CODE)];
  }
  return static_cast<double>(units) * size / UNITS_PER_EM;
}
