#include "tools/ChineseNumbers.h"

#include "core/NumericText.h"
#include "core/Pinyin.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr qint64 TenThousand = 10000;
constexpr qint64 HundredMillion = 100000000;
constexpr qint64 Trillion = 1000000000000; // 10^12, the unit 兆
constexpr double Limit = 1e13;

// One conversion: the code built so far, the group its digits belong to (1 the lowest,
// 2 the 万 group, 3 the 亿 group, 4 the 兆 group) and the part of the value below it.
class Conversion
{
public:
    explicit Conversion(const QString& prefix, const QString& integerPart = QString(), const QString& point = QString(),
        const QString& decimals = QString())
        : NumberCode(prefix)
        , NumberParts { integerPart, point, decimals }
    {
    }

    void ConvertNumber(qint64 n)
    {
        if (n < 10) {
            GroupLevel = 1;
            DigitAndGroup(n);
        } else if (n < 20 && !containsGroupUnit()) {
            GroupLevel = 1;
            Teens(n);
        } else if (n < 100) {
            GroupLevel = 1;
            BelowHundred(n);
        } else if (n < TenThousand) {
            GroupLevel = 1;
            BelowTenThousand(n);
        } else if (n < HundredMillion) {
            openGroup(2, n, TenThousand);
        } else if (n < Trillion) {
            openGroup(3, n, HundredMillion);
        } else if (n < Trillion * TenThousand) {
            openGroup(4, n, Trillion);
        }
    }

    QString NumberCode;
    QString NumberParts[3];

private:
    void openGroup(int level, qint64 n, qint64 unit)
    {
        GroupLevel = level;
        const qint64 q = n / unit;
        GroupRest = n - q * unit;
        BelowTenThousand(q);
    }

    bool containsGroupUnit() const
    {
        return NumberCode.contains(QLatin1Char('w')) || NumberCode.contains(QLatin1Char('y'))
            || NumberCode.contains(QLatin1Char('z'));
    }

    // Two skipped positions give one 零.
    void zeroFiller()
    {
        if (!NumberCode.endsWith(QLatin1Char('0')))
            NumberCode += QLatin1Char('0');
    }

    bool isEmptyOrMinus() const { return NumberCode.isEmpty() || NumberCode == QLatin1String("f"); }

    void append(qint64 digit) { NumberCode += QString::number(digit); }

    // Each step hands the rest to the next lower one, also when its own part is 0, so
    // that the number always ends in DigitAndGroup.
    void BelowTenThousand(qint64 n)
    {
        const qint64 r = n % 1000;
        if (n == 0) {
        } else if (n < 1000) {
            if (!isEmptyOrMinus() && NumberCode != QLatin1String("p") && !NumberCode.startsWith(QLatin1Char('t')))
                zeroFiller();
        } else {
            const qint64 t = n / 1000;
            if (t == 2)
                NumberCode += QStringLiteral("nq");
            else {
                append(t);
                NumberCode += QLatin1Char('q');
            }
        }
        BelowThousand(r);
    }

    void BelowThousand(qint64 n)
    {
        const qint64 r = n % 100;
        if (n == 0) {
        } else if (n < 100) {
            if (!isEmptyOrMinus())
                zeroFiller();
        } else {
            const qint64 h = n / 100;
            if (h == 2)
                NumberCode += QStringLiteral("lb");
            else if (h == 5)
                NumberCode += QStringLiteral("vb");
            else if (h == 9)
                NumberCode += QStringLiteral("ib");
            else if (NumberCode.startsWith(QLatin1Char('p')))
                NumberCode += QLatin1Char('b'); // 百分之百
            else {
                append(h);
                NumberCode += QLatin1Char('b');
            }
        }
        BelowHundred(r);
    }

    void BelowHundred(qint64 n)
    {
        const qint64 r = n % 10;
        if (n == 0) {
        } else if (n < 10) {
            if (!isEmptyOrMinus())
                zeroFiller();
        } else {
            const qint64 d = n / 10;
            // 十万, not 一十万; but 一百一十万 keeps its 一.
            if (GroupLevel != 1 && d == 1 && !NumberCode.endsWith(QLatin1Char('b')))
                NumberCode += QLatin1Char('s');
            else {
                append(d);
                NumberCode += QLatin1Char('s');
            }
        }
        DigitAndGroup(r);
    }

    // 10 to 19 at the start of a number: 十 without 一.
    void Teens(qint64 n)
    {
        NumberCode += QLatin1Char('s');
        DigitAndGroup(n % 10);
    }

    void DigitAndGroup(qint64 n)
    {
        if (n == 0) {
            // The number zero, or minus zero point something.
            if (isEmptyOrMinus())
                NumberCode += QLatin1Char('0');
        } else if (n == 2 && GroupLevel != 1 && !NumberCode.endsWith(QLatin1Char('s'))) {
            NumberCode += QLatin1Char('n'); // 两万, 两亿; 十二万 keeps 二
        } else {
            append(n);
        }

        switch (GroupLevel) {
        case 1:
            completeNumber();
            break;
        case 2:
            closeGroup(QLatin1Char('w'), 1000);
            break;
        case 3:
            closeGroup(QLatin1Char('y'), 10000000);
            break;
        case 4:
            closeGroup(QLatin1Char('z'), 100000000000);
            break;
        }
    }

    void closeGroup(QChar unit, qint64 bound)
    {
        NumberCode += unit;
        const QChar before = NumberCode.size() >= 2 ? NumberCode.at(NumberCode.size() - 2) : QChar();
        const bool afterUnit = before == QLatin1Char('b') || before == QLatin1Char('q') || before == QLatin1Char('s');
        if (GroupRest > 0 && (GroupRest < bound || afterUnit))
            NumberCode += QLatin1Char('0');
        ConvertNumber(GroupRest);
    }

    // The decimal part, one code a digit; five and nine before the point are read as
    // before 百. Without a point there is nothing to change.
    void completeNumber()
    {
        if (NumberParts[1] != QLatin1String("."))
            return;
        const qsizetype point = NumberCode.size();
        NumberCode += QLatin1Char('d') + NumberParts[2];
        if (NumberParts[0].isEmpty() || point == 0)
            return;
        const QChar last = NumberParts[0].back();
        if (last == QLatin1Char('5'))
            NumberCode[point - 1] = QLatin1Char('v');
        else if (last == QLatin1Char('9'))
            NumberCode[point - 1] = QLatin1Char('i');
    }

    int GroupLevel = 1;
    qint64 GroupRest = 0;
};

// Plain decimal notation with at most 15 significant digits and no trailing zeros. A value
// below 0.0001, whose usual text would need an exponent, keeps the digits down to the
// 18th decimal, so that its code stays short.
QString plainText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(value)));
    const int decimals = qBound(0, 14 - exponent, 18);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString listCode(const QString& prefix, const QString& text)
{
    const std::optional<double> value = NumericValue(text);
    const qint64 n = value ? std::clamp<qint64>(RoundHalfEven(*value), 0, 100) : 0;
    Conversion conversion(prefix);
    conversion.ConvertNumber(n);
    return conversion.NumberCode;
}

} // namespace

CardinalReading CardinalCode(const QString& text)
{
    CardinalReading reading;
    const std::optional<double> parsed = NumericValue(text);
    if (!parsed) {
        reading.Refusal = CardinalRefusal::NotANumber;
        return reading;
    }
    double value = *parsed;
    if (value > Limit || value < -Limit) {
        reading.Refusal = CardinalRefusal::TooLarge;
        return reading;
    }
    QString prefix;
    if (value < 0) {
        prefix = QStringLiteral("f");
        value = -value;
    }

    const QString written = plainText(value);
    const qsizetype point = written.indexOf(QLatin1Char('.'));
    QString integerPart = written;
    QString decimals;
    QString dot;
    if (point >= 0) {
        integerPart = point == 0 ? QStringLiteral("0") : written.left(point);
        dot = QStringLiteral(".");
        decimals = written.mid(point + 1);
    }
    Conversion conversion(prefix, integerPart, dot, decimals);
    conversion.ConvertNumber(integerPart.toLongLong());
    reading.NumberCode = conversion.NumberCode;
    return reading;
}

QString OrdinalCode(const QString& text)
{
    return listCode(QStringLiteral("t"), text);
}

QString PercentageCode(const QString& text)
{
    return listCode(QStringLiteral("p"), text);
}

QString TelephoneCode(const QString& text)
{
    QString code;
    for (const QChar c : text) {
        if (IsDigitChar(c))
            code += c == QLatin1Char('1') ? QLatin1Char('a') : c;
    }
    return code;
}

QString CodeToHanzi(QChar code)
{
    switch (code.unicode()) {
    case '0':
        return QStringLiteral("零");
    case '1':
    case 'a':
        return QStringLiteral("一");
    case '2':
        return QStringLiteral("二");
    case '3':
        return QStringLiteral("三");
    case '4':
        return QStringLiteral("四");
    case '5':
    case 'v':
        return QStringLiteral("五");
    case '6':
        return QStringLiteral("六");
    case '7':
        return QStringLiteral("七");
    case '8':
        return QStringLiteral("八");
    case '9':
    case 'i':
        return QStringLiteral("九");
    case 'l':
    case 'n':
        return QStringLiteral("两");
    case 's':
        return QStringLiteral("十");
    case 'b':
        return QStringLiteral("百");
    case 'q':
        return QStringLiteral("千");
    case 'w':
        return QStringLiteral("万");
    case 'y':
        return QStringLiteral("亿");
    case 'z':
        return QStringLiteral("兆");
    case 'd':
        return QStringLiteral("点");
    case 'f':
        return QStringLiteral("负");
    case 't':
        return QStringLiteral("第");
    case 'p':
        return QStringLiteral("百分之");
    default:
        return QString();
    }
}

QString EnglishOrdinal(int n)
{
    static const char* const first[] = { "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth",
        "ninth", "tenth", "eleventh", "twelth", "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth",
        "eighteenth", "nineteenth", "twentieth", "twenty-first", "twenty-second", "twenty-third" };
    static const char* const tens[]
        = { "thirtieth", "fortieth", "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth", "hundredth" };
    if (n >= 1 && n <= 23)
        return QStringLiteral("the ") + QLatin1String(first[n - 1]);
    if (n >= 30 && n <= 100 && n % 10 == 0)
        return QStringLiteral("the ") + QLatin1String(tens[n / 10 - 3]);
    return QString();
}

QString RefusalMessage(CardinalRefusal refusal)
{
    switch (refusal) {
    case CardinalRefusal::NotANumber:
        return QStringLiteral("It's not a number!");
    case CardinalRefusal::TooLarge:
        return QStringLiteral("The number is too large! Please input a smaller number.");
    case CardinalRefusal::None:
        break;
    }
    return QString();
}
