/*
 * Converts between numbers and their texts. Output goes through formatted, which prints in %g
 * style with to_chars and then swaps in a decimal separator. Input goes through tryTextNumber,
 * which accepts several separators, rewrites them as the C library's radix and hands the text to
 * strtod. The separator is a process-wide string that decimalSeparator reads lazily from the C
 * locale, unless setDecimalSeparator stored one first.
 */
#include "runtime/convert.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "runtime/error.h"

namespace forms {
namespace {

std::string gSeparator;  // empty until the process locale was read or a test set one

// The decimal separators of every locale there is: the point, the comma and U+066B.
constexpr std::string_view arabicSeparator = "\xd9\xab";

// Prints at most digits significant digits, puts separator in place of each point and uppercases
// the exponent mark: 1e20 gives "1E+20", and 0.15 with "," gives "0,15".
std::string formatted(double value, int digits, std::string_view separator) {
  if (value == 0) return "0";  // also turns -0 into "0"
  // to_chars writes as printf's %g does in the C locale, whatever the process locale is.
  char buffer[64];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr;
  std::string text;
  for (const char* c = buffer; c != end; ++c) {
    if (*c == '.') {
      text += separator;
    } else {
      text += *c == 'e' ? 'E' : *c;
    }
  }
  return text;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The length of the decimal separator that starts at `at`, or 0.
std::size_t separatorAt(std::string_view text, std::size_t at) {
  if (text[at] == '.' || text[at] == ',') return 1;
  for (std::string_view separator : {arabicSeparator, std::string_view(decimalSeparator())}) {
    if (!separator.empty() && text.substr(at, separator.size()) == separator) {
      return separator.size();
    }
  }
  return 0;
}

}  // namespace

void useProcessLocale() {
  const std::lconv* conv = std::localeconv();
  // Falls back to a point when the C library reports no separator or an empty one.
  gSeparator = (conv && conv->decimal_point && conv->decimal_point[0]) ? conv->decimal_point : ".";
}

const std::string& decimalSeparator() {
  // An empty gSeparator means no separator was read or set yet, so the first call reads the
  // locale.
  if (gSeparator.empty()) useProcessLocale();
  return gSeparator;
}

void setDecimalSeparator(std::string_view separator) {
  gSeparator = separator;
}

std::string numberText(double value, std::string_view separator) {
  return formatted(value, 15, separator);
}
std::string numberText(double value) {
  return numberText(value, decimalSeparator());
}

std::string singleText(float value, std::string_view separator) {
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
  // strtod reads the C library's own separator, so normalise to a point first.
  std::string plain;
  bool sawSeparator = false, sawDigit = false;
  for (std::size_t i = begin; i < end; ++i) {
    char c = text[i];
    // The view is cut at the trimmed end, so a multi-byte separator cannot match into trailing
    // blanks. A second separator rejects the text, so "1.2.3" fails.
    if (std::size_t length = separatorAt(text.substr(0, end), i)) {
      if (sawSeparator) return false;
      sawSeparator = true;
      plain += '.';
      i += length - 1;
      continue;
    }
    // Besides digits, only a leading sign, an exponent mark and a sign right after that mark pass
    // this filter, so "inf" and "nan" are refused here.
    if (c >= '0' && c <= '9') {
      sawDigit = true;
    } else if (!((c == '-' || c == '+') && i == begin) && c != 'e' && c != 'E' &&
               !((c == '-' || c == '+') && (text[i - 1] == 'e' || text[i - 1] == 'E'))) {
      return false;
    }
    plain += c;
  }
  if (!sawDigit) return false;
  const char* radix = std::localeconv()->decimal_point;
  // strtod reads the radix of the process locale, so each point becomes that radix again: " 3,5 "
  // turns into "3.5", and under a comma locale back into "3,5".
  if (radix && radix[0] && std::string_view(radix) != ".") {
    std::string local;
    for (char c : plain) {
      if (c == '.') {
        local += radix;
      } else {
        local += c;
      }
    }
    plain = std::move(local);
  }
  char* stop = nullptr;
  errno = 0;
  double parsed = std::strtod(plain.c_str(), &stop);
  // The whole text must be consumed and the result must be finite. "1e" stops before the e, and
  // "1e400" overflows to infinity, so both fail.
  if (stop != plain.c_str() + plain.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double textNumber(std::string_view text) {
  double value = 0;
  if (!tryTextNumber(text, value))
    throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
  return value;
}

std::int64_t roundHalfEven(double value) {
  double whole = std::floor(value);
  double fraction = value - whole;
  // For example, 2.5 stays 2 and 3.5 becomes 4. For -2.5, the floor is -3, which is odd, so the
  // result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<std::int64_t>(whole);
}

std::int16_t toInt16(double value) {
  // This first test also refuses NaN, which fails both comparisons, before any cast. The second
  // test checks the rounded value.
  if (!(value > -32768.5 && value < 32767.5)) throw RuntimeError("Overflow", "Prekoracenje opsega");
  std::int64_t rounded = roundHalfEven(value);
  if (rounded < -32768 || rounded > 32767) throw RuntimeError("Overflow", "Prekoracenje opsega");
  return static_cast<std::int16_t>(rounded);
}

std::string saveNumber(float value) {
  std::string digits = singleText(value < 0 ? -value : value, ".");
  return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace forms
