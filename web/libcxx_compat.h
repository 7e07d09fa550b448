// libcxx_compat.h: forced into every file of the browser build. Debian's
// emscripten ships a C++ library without std::bit_cast and without float
// to_chars; these stand in for them. Its printf always uses the "C" locale,
// so the texts are the same as the desktop's.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

// Scientific form with `precision` decimals.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
  const int n = std::snprintf(first, static_cast<size_t>(last - first), "%.*e", precision, static_cast<double>(value));
  return {first + n, errc{}};
}

// The shortest text that reads back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
  int n = 0;
  for (int digits = 1; digits <= 9; ++digits) {
    n = std::snprintf(first, static_cast<size_t>(last - first), "%.*g", digits, static_cast<double>(value));
    if (std::strtof(first, nullptr) == value) break;
  }
  return {first + n, errc{}};
}

}  // namespace std
