/*
 * Fills a course with a few random weekly meetings, all of one length and each on its own day.
 */
#include "private/short_term.h"

void ShortPattern(Dice& dice, Course& course) {
  ClearAll(course);
  const int length = 5 * dice.Between(3, 10);
  const int meetings = dice.Between(2, 4);
  int days = 0;
  int specials = 0;
  for (int m = 0; m < meetings; ++m) {
    int day = dice.Between(0, 6);
    while ((days >> day) & 1) day = (day + 1) % 7;
    days |= 1 << day;
    const int start = 5 * dice.Between(8 * 12, 20 * 12);
    // Stopping at two keeps 7 + specials++ within slots 7 and 8.
    const int slot = specials < 2 && dice.Chance(25) ? 7 + specials++ : day;
    Meet(course, slot, day, start, length);
  }
}
