#pragma once

#include "model/schedule.h"
#include "private/dice.h"

// A course of the short classes' family (its slots cleared first): two to four meetings of 15 to 50 minutes on days of
// their own, each at any five minutes of 8:00..20:00, now and then one in a special slot.
void ShortPattern(Dice& dice, Course& course);
