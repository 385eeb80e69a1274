// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The one conversion of a double into an entry text, and of an entry text into a double.
// Both take the decimal separator explicitly, so the C library's locale never matters.

namespace morvane {

// An entry text that does not denote a number; what() says what was wrong.
class ConversionError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A number written well whose magnitude is beyond a double's: too many digits, or too large an
// exponent.
class MagnitudeError : public ConversionError {
public:
  using ConversionError::ConversionError;
};

// 15 significant digits, trailing zeros dropped; fixed notation for 1e-4 <= |x| < 1e15,
// otherwise "5E-6" / "2E15" style. Zero is "0".
std::string NumberToText(double x, char separator);

// The shortest entry text that reads back to the very value, laid out as NumberToText lays
// out its texts: fixed notation where it writes it so, else "1.2345678901234567E-20". A
// field holding a typed value gives it to the redraw so.
std::string ExactEntryText(double value, char separator);

// Blanks, optional sign, digits with at most one separator, optional exponent, blanks;
// nothing else. Throws ConversionError on anything else, MagnitudeError on a magnitude beyond
// a double.
double TextToNumber(std::string_view text, char separator);

}  // namespace morvane
