#include "core/NumericText.h"

#include "core/Pinyin.h"

#include <cmath>

namespace
{

// The white space the original toolkit's numeric test passes over around a number:
// blanks and tabs, not line breaks or other spaces.
bool isNumericSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

std::optional<double> NumericValue(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isNumericSpace(text.at(first)))
        ++first;
    while (last > first && isNumericSpace(text.at(last - 1)))
        --last;
    const QString t = text.mid(first, last - first);
    if (t.size() > 2 && t.at(0) == QLatin1Char('&')) {
        const QChar kind = t.at(1).toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : (kind == QLatin1Char('O') ? 8 : 0);
        if (base == 0 || t.size() - 2 > (base == 16 ? 8 : 11))
            return std::nullopt;
        // Digits of the base only: no sign, blank or "0x" after the prefix.
        for (QChar c : t.mid(2)) {
            const bool hexLetter
                = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
            if (base == 16 ? !(IsDigitChar(c) || hexLetter) : !(c >= QLatin1Char('0') && c <= QLatin1Char('7')))
                return std::nullopt;
        }
        bool ok = false;
        const quint64 raw = t.mid(2).toULongLong(&ok, base);
        if (!ok || raw > 0xFFFFFFFFull)
            return std::nullopt;
        // Up to four hexadecimal digits make a 16-bit number, more a 32-bit one.
        if (base == 16 && t.size() - 2 <= 4)
            return double(qint16(quint16(raw)));
        return double(qint32(quint32(raw)));
    }

    int i = 0;
    const int n = int(t.size());
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && IsDigitChar(t.at(i))) {
        ++i;
        ++digits;
    }
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigitChar(t.at(i))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    QString mantissa = t.left(i);
    QString exponent;
    if (i < n && (t.at(i).toUpper() == QLatin1Char('E') || t.at(i).toUpper() == QLatin1Char('D'))) {
        ++i;
        const int start = i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
        int expDigits = 0;
        while (i < n && IsDigitChar(t.at(i))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
        exponent = t.mid(start, i - start);
    }
    if (i != n)
        return std::nullopt;
    const QString plain = exponent.isEmpty() ? mantissa : mantissa + QLatin1Char('e') + exponent;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
