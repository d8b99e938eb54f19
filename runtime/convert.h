#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number conversions between the game's numbers and the texts that hold them (captions, the save
// file). They follow the process locale's decimal separator unless a test sets one.
namespace forms {

// The decimal separator of the process locale (read by the first call), or the one a test set.
// It is a text: some locales separate with a character of several bytes (U+066B).
const std::string& decimalSeparator();
void setDecimalSeparator(std::string_view separator);
void useProcessLocale();

// The default conversion of a double: the shortest form with at most 15 significant digits, no
// trailing zeros, no separator for whole numbers, no leading blank ("2", "2.025", "0.15").
std::string numberText(double value);
std::string numberText(double value, std::string_view separator);

// The same for single precision, with at most 7 significant digits ("99.78214").
std::string singleText(float value);
std::string singleText(float value, std::string_view separator);

// Locale-aware text to number. Blanks around the number are allowed. The point, the comma, the
// Arabic decimal separator and the locale's own are all read as the decimal separator, since the
// game never writes thousands separators: a caption saved under one locale reads back under any
// other. Throws RuntimeError("Type mismatch") for a text that is no number.
double textNumber(std::string_view text);
bool tryTextNumber(std::string_view text, double& value);

// Conversion of a real number to an integer: the nearest one, a half going to the even neighbour.
std::int64_t roundHalfEven(double value);

// A 16-bit integer from a double, rounded half to even; throws RuntimeError("Overflow") outside
// -32768..32767.
std::int16_t toInt16(double value);

// The save file's number form: a blank in place of the sign (or '-'), the single-precision value
// with a point, and one blank after it: " 2295 ", "-5 ", " 99.5 ".
std::string saveNumber(float value);

}  // namespace forms
