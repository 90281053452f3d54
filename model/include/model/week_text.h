#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/week.h"

// Days and times of the week as the data file, slotsmith-solve's options and the catalogue
// import write them. One reader for each, so that a day list typed for a busy time reads the
// same as a catalogue's "days" column.

// A set of weekdays: bit d is day d (0 Monday .. 6 Sunday).
struct DaySet {
  std::uint8_t Bits = 0;

  static constexpr std::uint8_t ALL_DAYS = (1u << WEEKDAY_COUNT) - 1;

  bool Has(int day) const { return (Bits >> day & 1u) != 0; }
  void Add(int day) { Bits = static_cast<std::uint8_t>(Bits | 1u << day); }
  bool Empty() const { return Bits == 0; }
  int Count() const;

  friend bool operator==(const DaySet&, const DaySet&) = default;
};

// A list of days, case ignored: English names ("Monday"), their three letters ("Mon"), two
// ("Mo Tu We Th Fr Sa Su") or one ("M T W R F S U"), also "Tues", "Thur"/"Thurs" and the
// plurals of the full names ("Mondays"); several in one text, run together or apart ("MWF",
// "TuTh", "MTh", "Mon/Wed", "Mon, Wed", "Tue & Thu").
// - Run together, letters that are all one-letter days, at least three of them, in the week's
//   order, are one day each: "MTWRFSU" is the whole week, "FSU" Friday to Sunday. Otherwise the
//   longest name that fits is read first: "TTh" is Tuesday and Thursday, "SaSu" Saturday and
//   Sunday, and two letters that are a name are that day ("Su" and "SU" are Sunday, "TU"
//   Tuesday). A capital followed by a small letter writes a name ("MTu" is Monday and
//   Tuesday, "FSu" Friday and Sunday), as one letter a day is never written so.
// - Days in the week's order by one letter each may write Thursday and Sunday as T and S: a T
//   after Tuesday or Wednesday is Thursday ("MTWTF", "TT"), an S after Saturday is Sunday
//   ("SS").
// - A dash between two days is a range, the first before the last in the week: "M-F" and
//   "Mon - Fri" are Monday to Friday, "Sat-Sun" the weekend. Three or more days joined by
//   dashes are a list: "M-W-F" is Monday, Wednesday and Friday.
// Nothing when the text holds no day, or anything that is not one (a range out of order, a
// dash without a day on each side, a range whose end is not one day).
struct DayListReading {
  DaySet Days;
  bool Range = false;  // a range read holds a day between its two ends ("M-W" is Mon to Wed)
};
std::optional<DayListReading> ReadDayList(std::string_view text);

// The days of ReadDayList.
std::optional<DaySet> ParseDaySet(std::string_view text);

// The days as the data file writes them: their three letters joined by commas, Monday first
// ("Mon,Wed,Fri"); "" for no day. ParseDaySet reads it back.
std::string DaySetText(DaySet days);

// A time written "H:MM" or "HH:MM" with minutes 00..59 and hours up to 23, or 24:00 when
// `allow_midnight_end` (the end of something that runs until midnight); nothing otherwise.
std::optional<TimeOfDay> ParseClockText(std::string_view text, bool allow_midnight_end);
