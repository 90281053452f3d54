/*
 * Zero leaves before the conversion, so at width 2 it gives "00" while 5 gives " 5".
 */
#include "fields/number_text.h"

std::string NumberText(int value, int width) {
  if (width > 10) width = 10;
  if (value == 0) return std::string(width > 1 ? width : 1, '0');
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}
