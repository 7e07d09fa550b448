// number_text.cpp: locale-independent number texts built on std::to_chars.
#include "platform/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace gs {

namespace {

// Appends the digits of an exponent with its sign and at least two digits.
void appendExponent(std::string& out, int exponent) {
  out += exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  char buf[8];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  out.append(buf, res.ptr);
}

}  // namespace

void appendFloatText(std::string& out, float value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  if (value == 0.0f) {  // both zeros read "0"
    out += '0';
    return;
  }
  // Scientific with 6 decimals is the exact float rounded to 7 significant
  // digits: "-d.dddddde+XX". The exponent is taken after that rounding.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[7];
  int count = 0;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
  while (count > 1 && digits[count - 1] == '0') --count;  // no trailing zeros

  if (negative) out += '-';
  if (exponent < -4 || exponent >= 7) {  // below 0.0001, or 10,000,000 and up
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits + 1, digits + count);
    }
    out += 'E';
    appendExponent(out, exponent);
  } else if (exponent < 0) {  // 0.000d to 0.ddd
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, digits + count);
  } else {  // integer part of exponent + 1 digits, then any fraction
    const int intDigits = exponent + 1;
    for (int i = 0; i < intDigits; ++i) out += i < count ? digits[i] : '0';
    if (count > intDigits) {
      out += '.';
      out.append(digits + intDigits, digits + count);
    }
  }
}

std::string floatText(float value) {
  std::string out;
  appendFloatText(out, value);
  return out;
}

int truncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact in float; anything at or past it does not fit an int.
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

void appendIntText(std::string& out, int value) {
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

std::string intText(int value) {
  std::string out;
  appendIntText(out, value);
  return out;
}

void appendTruncatedIntText(std::string& out, float value) { appendIntText(out, truncateToInt(value)); }

std::string truncatedIntText(float value) { return intText(truncateToInt(value)); }

std::string shortestFloatText(float value) {
  if (!std::isfinite(value)) return "null";
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace gs
