#pragma once

#include <QString>
#include <optional>

// The original toolkit's test of a text as a number, with its value: blanks and tabs
// around it, a sign, digits with at most one point and an exponent (E or D), or a
// hexadecimal (&H) or octal (&O) number. Locale separators and currency signs are not taken.
// Non-finite values (an exponent too large) are no number.
std::optional<double> NumericValue(const QString& text);
