#include "runtime/convert.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "runtime/error.h"

namespace forms {
namespace {

char gSeparator = 0;  // 0 until the process locale was read or a test set one

std::string formatted(double value, int digits, char separator) {
  if (value == 0) return "0";  // also turns -0 into "0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  std::string text(buffer);
  // %G writes the C locale's point only if the C library runs in the C locale; accept both.
  for (char& c : text) {
    if (c == '.' || c == ',') c = separator;
  }
  return text;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

void useProcessLocale() {
  const std::lconv* conv = std::localeconv();
  gSeparator =
      (conv && conv->decimal_point && conv->decimal_point[0]) ? conv->decimal_point[0] : '.';
}

char decimalSeparator() {
  if (gSeparator == 0) useProcessLocale();
  return gSeparator;
}

void setDecimalSeparator(char separator) {
  gSeparator = separator;
}

std::string numberText(double value, char separator) {
  return formatted(value, 15, separator);
}
std::string numberText(double value) {
  return numberText(value, decimalSeparator());
}

std::string singleText(float value, char separator) {
  return formatted(value, 7, separator);
}
std::string singleText(float value) {
  return singleText(value, decimalSeparator());
}

bool tryTextNumber(std::string_view text, double& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  if (begin == end || end - begin > 64) return false;
  // strtod reads the C library's own separator, so normalise to a point and parse in "C" form.
  std::string plain;
  bool sawSeparator = false, sawDigit = false;
  for (std::size_t i = begin; i < end; ++i) {
    char c = text[i];
    if (c == '.' || c == ',') {
      if (sawSeparator) return false;
      sawSeparator = true;
      c = '.';
    } else if (c >= '0' && c <= '9') {
      sawDigit = true;
    } else if (!((c == '-' || c == '+') && i == begin) && c != 'e' && c != 'E' &&
               !((c == '-' || c == '+') && (text[i - 1] == 'e' || text[i - 1] == 'E'))) {
      return false;
    }
    plain += c;
  }
  if (!sawDigit) return false;
  const char* radix = std::localeconv()->decimal_point;
  if (radix && radix[0] && radix[0] != '.') {
    for (char& c : plain) {
      if (c == '.') c = radix[0];
    }
  }
  char* stop = nullptr;
  errno = 0;
  double parsed = std::strtod(plain.c_str(), &stop);
  if (stop != plain.c_str() + plain.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double textNumber(std::string_view text) {
  double value = 0;
  if (!tryTextNumber(text, value)) throw RuntimeError("Type mismatch");
  return value;
}

std::int64_t roundHalfEven(double value) {
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<std::int64_t>(whole);
}

std::int16_t toInt16(double value) {
  if (!(value > -32768.5 && value < 32767.5)) throw RuntimeError("Overflow");
  std::int64_t rounded = roundHalfEven(value);
  if (rounded < -32768 || rounded > 32767) throw RuntimeError("Overflow");
  return static_cast<std::int16_t>(rounded);
}

std::string saveNumber(float value) {
  std::string digits = singleText(value < 0 ? -value : value, '.');
  return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace forms
