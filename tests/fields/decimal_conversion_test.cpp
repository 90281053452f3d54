/*
 * Checks ConvertDecimal, which turns text into a long double and reports through its return value
 * whether it could. One table covers accepted and rejected spellings; a second test covers
 * exponents far beyond what a long double holds.
 */
#include "fields/decimal_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(DecimalConversionTest, AcceptsPlainDecimalsOnly) {
  struct Case {
    std::string text;
    // Positions count from 1, and text that ends too early is rejected one past its end: "1e-"
    // gives 4 and "" gives 1.
    int error;  // 0: accepted, else the first rejected position
    long double value;
  };
  const std::string zeros(75, '0');
  const Case cases[] = {
      {"5", 0, 5},
      {"-3", 0, -3},
      {"2.5", 0, 2.5},
      {"3.0", 0, 3},
      {"4e1", 0, 40},
      {"4E1", 0, 40},
      {"25e-1", 0, 2.5},
      {"1e+2", 0, 100},
      {"-0", 0, 0},
      {zeros + "12", 0, 12},
      {"-" + zeros + "5", 0, -5},
      {"1 2", 2, 0},
      {" 1", 1, 0},
      {"1 ", 2, 0},
      {"+3", 1, 0},
      {"a", 1, 0},
      {"1a", 2, 0},
      {"inf", 1, 0},
      {"nan", 1, 0},
      {"0x10", 2, 0},
      {"1.", 3, 0},
      {".5", 1, 0},
      {"1e", 3, 0},
      {"1e-", 4, 0},
      {"-", 2, 0},
      {"--1", 2, 0},
      {"", 1, 0},
  };
  for (const Case& c : cases) {
    // No row expects 99, so a rejected text passes only if the call itself stores 0.
    long double value = 99;
    EXPECT_EQ(ConvertDecimal(c.text, value), c.error) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(DecimalConversionTest, HugeExponentsComeOutInfinite) {
  long double value = 0;
  EXPECT_EQ(ConvertDecimal("9e99999", value), 0);
  EXPECT_TRUE(std::isinf(value));
  EXPECT_EQ(ConvertDecimal("-9e99999", value), 0);
  EXPECT_TRUE(std::isinf(value) && value < 0);
}

}  // namespace
