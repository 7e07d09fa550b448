// number_text.h: the text forms of numbers shown on labels and written to files.
//
// All forms are locale independent (a point for decimals, a plain minus) so a
// device's language never changes what the panel shows or what a file holds.
// The append variants write into an existing string so per-frame labels can
// reuse their buffers instead of allocating.
#pragma once

#include <string>

namespace gs {

// Label text of a float: the value rounded to 7 significant digits, no trailing
// zeros; exponent form (1.5E-05, 1.234568E+07) below 0.0001 and from 10,000,000
// on. Negative zero gives "0"; non-finite values give "NaN", "Infinity", "-Infinity".
std::string floatText(float value);

// Appends floatText(value) to out.
void appendFloatText(std::string& out, float value);

// The float truncated toward zero, as integer text (69.99 gives "69", -0.5 gives "0").
// NaN gives "0"; values beyond the int range, infinities included, clamp to INT_MIN / INT_MAX.
std::string truncatedIntText(float value);

// Appends truncatedIntText(value) to out.
void appendTruncatedIntText(std::string& out, float value);

// Decimal integer text with a leading minus for negatives.
std::string intText(int value);

// Appends intText(value) to out.
void appendIntText(std::string& out, int value);

// The float truncated toward zero as an int, with the same NaN and range rules as truncatedIntText.
int truncateToInt(float value);

// Shortest decimal that reads back as the same float, valid as a JSON number
// ("10.1", "1e+10", "-0"); NaN and infinities, which JSON cannot hold, give "null".
std::string shortestFloatText(float value);

}  // namespace gs
