// number_text_test.cpp: the label and file texts of numbers.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace gs {
namespace {

// Checks number formatting against tables of a value and its exact text. floatText rounds to seven
// significant digits and then picks plain or exponent form, shortestFloatText keeps just enough
// digits to give the same float back, and truncatedIntText cuts the fraction and clamps to the int
// range. The append forms add to an existing string, so a label line can be built from parts.
struct FloatCase {
  float value;
  const char* text;
};

// Plain form runs from 0.0001 to just below 1E+07 in magnitude: 9999999 stays plain, while
// 12345678 becomes 1.234568E+07. Trailing zeros are dropped, the exponent has a sign and at least
// two digits, and minus zero loses its sign.
TEST(FloatText, TableOfValues) {
  const FloatCase cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {12.5f, "12.5"},
      {0.075f, "0.075"},
      {70.0f, "70"},
      {0.1f + 0.1f, "0.2"},
      {10.1f, "10.1"},
      {11.1f, "11.1"},
      {1.5e-05f, "1.5E-05"},
      {12345678.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {9999999.0f, "9999999"},
      {99999.99f, "99999.99"},
      {0.0001f, "0.0001"},
      {0.00009999f, "9.999E-05"},
      {-0.5f, "-0.5"},
      {-12.5f, "-12.5"},
      {-1.5e-05f, "-1.5E-05"},
      {1.0f, "1"},
      {100.0f, "100"},
      {123456.7f, "123456.7"},
      {1234567.0f, "1234567"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {0.0012345678f, "0.001234568"},
      {1e-10f, "1E-10"},
      {3.0e38f, "3E+38"},
      {1e-40f, "9.999946E-41"},  // subnormal; its exact value is 9.99994610...E-41
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(floatText(c.value), c.text) << "value " << c.value;
  }
}

TEST(FloatText, RoundingDecidesTheForm) {
  // The form follows the value after rounding to 7 digits, not the exact float.
  const FloatCase cases[] = {
      {0.0001f, "0.0001"},                                  // exactly 9.99999975E-05, rounds up to 0.0001
      {std::nextafter(0.0001f, 0.0f), "9.999999E-05"},      // the next float down stays below
      {0.01f, "0.01"},                                      // exactly 0.00999999978: the carry adds a digit
      {std::nextafter(10000000.0f, 0.0f), "9999999"},       // greatest float below 10,000,000
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(floatText(c.value), c.text) << "value " << c.value;
  }
}

TEST(FloatText, AppendKeepsExistingText) {
  std::string line = "12.5/";
  appendFloatText(line, 0.075f);
  EXPECT_EQ(line, "12.5/0.075");
}

// The cut goes toward zero, so -1.5 gives -1, and -0.5 gives 0 without a sign. Values outside the
// int range stop at its ends, because converting such a float directly is undefined in C++; NaN
// gives 0. Floats just below 2^31 are 128 apart, hence 2147483520.
TEST(TruncatedIntText, TableOfValues) {
  const FloatCase cases[] = {
      {69.99f, "69"},
      {-0.5f, "0"},
      {-1.5f, "-1"},
      {4.7f, "4"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {35.0f, "35"},
      {2147483520.0f, "2147483520"},  // greatest float below 2^31
      {2147483648.0f, "2147483647"},
      {-2147483648.0f, "-2147483648"},
      {-3e9f, "-2147483648"},
      {std::numeric_limits<float>::infinity(), "2147483647"},
      {-std::numeric_limits<float>::infinity(), "-2147483648"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(truncatedIntText(c.value), c.text) << "value " << c.value;
  }
}

// INT_MIN has no positive counterpart in int, so a formatter that negated first would overflow on
// it.
TEST(IntText, TableOfValues) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"}, {20, "20"}, {-7, "-7"}, {1000000, "1000000"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(intText(c.value), c.text);
}

TEST(LabelLines, PriceAndEffectLinesFromTheAppendForms) {
  std::string price;
  appendTruncatedIntText(price, 69.99f);
  price += '/';
  appendIntText(price, 35);
  EXPECT_EQ(price, "69/35");

  std::string effect;
  appendFloatText(effect, 0.0f);
  effect += "-->";
  appendFloatText(effect, 0.0f + 0.1f);
  EXPECT_EQ(effect, "0-->0.1");
}

// A third needs eight digits here against seven in floatText. Minus zero keeps its sign, and
// infinities and NaN become null, since JSON has no number for them.
TEST(ShortestFloatText, TableOfValues) {
  const FloatCase cases[] = {
      {10.1f, "10.1"},
      {0.1f + 0.2f, "0.3"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {70.0f, "70"},
      {-0.5f, "-0.5"},
      {1.0f / 3.0f, "0.33333334"},
      {1e10f, "1e+10"},
      {std::numeric_limits<float>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(shortestFloatText(c.value), c.text) << "value " << c.value;
  }
}

TEST(ShortestFloatText, ReadsBackToTheSameFloat) {
  const float values[] = {10.1f, 0.1f + 0.2f, 1.0f / 3.0f, 12345678.0f, 1.5e-05f, 3.4028235e38f, -99999.99f};
  for (float v : values) {
    const std::string text = shortestFloatText(v);
    std::istringstream in(text);
    // The classic locale reads a dot as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    float back = 0.0f;
    in >> back;
    // Exact equality is meant here: a tolerance would hide a missing last digit.
    EXPECT_EQ(back, v) << text;
  }
}

}  // namespace
}  // namespace gs
