#include "core/Pinyin.h"

#include "core/Module1.h"

#include <QStringList>
#include <algorithm>

namespace
{

const QChar Dot = QLatin1Char('.');
const QChar Blank = QLatin1Char(' ');

// Keeps the characters of s for which keep() holds.
template <class Keep> QString filtered(const QString& s, Keep keep)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (keep(c))
            out.append(c);
    }
    return out;
}

bool isNonHanzi(QChar c)
{
    return c.unicode() <= 255 || IsChineseMark(c);
}

} // namespace

bool IsChineseMark(QChar c)
{
    return std::find(ChineseMarks.begin(), ChineseMarks.end(), c.unicode()) != ChineseMarks.end();
}

QString TrimBlanks(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == Blank)
        ++first;
    while (last > first && s.at(last - 1) == Blank)
        --last;
    return s.mid(first, last - first);
}

bool IsDigitChar(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QString PadIndex(qint16 n)
{
    const QString digits = QString::number(n);
    if (n < 10)
        return QStringLiteral("  ") + digits;
    if (n < 100)
        return QStringLiteral(" ") + digits;
    return digits;
}

QString ToneVowel(const QString& vowel, qint16 tone)
{
    struct Marks {
        char16_t vowel;
        char16_t marked[4];
    };
    static constexpr Marks table[] = {
        { u'a', { u'\x0101', u'\x00E1', u'\x01CE', u'\x00E0' } },
        { u'o', { u'\x014D', u'\x00F3', u'\x01D2', u'\x00F2' } },
        { u'e', { u'\x0113', u'\x00E9', u'\x011B', u'\x00E8' } },
        { u'i', { u'\x012B', u'\x00ED', u'\x01D0', u'\x00EC' } },
        { u'u', { u'\x016B', u'\x00FA', u'\x01D4', u'\x00F9' } },
        { u'v', { u'\x01D6', u'\x01D8', u'\x01DA', u'\x01DC' } },
    };
    if (vowel.size() != 1)
        return QString();
    for (const Marks& m : table) {
        if (vowel.at(0).unicode() != m.vowel)
            continue;
        if (tone >= 1 && tone <= 4)
            return QString(QChar(m.marked[tone - 1]));
        return vowel;
    }
    return QString();
}

QString VToU(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('v'), QChar(0x00FC));
    return out;
}

QString ToneMarks(const QString& s)
{
    if (!s.contains(Dot))
        return s;

    // Cut after each digit; text after the last digit is dropped.
    QStringList pieces;
    QString pending;
    for (const QChar c : s) {
        if (IsDigitChar(c)) {
            pieces.append(TrimBlanks(pending) + c);
            pending.clear();
        } else {
            pending.append(c);
        }
    }

    QString result;
    for (const QString& piece : pieces) {
        QString prefix;
        QString vowel;
        QString suffix;
        bool dotSeen = false;
        const qsizetype walked = piece.size() - 1; // the digit is not walked
        for (qsizetype i = 0; i < walked; ++i) {
            const QChar c = piece.at(i);
            if (c == Dot) {
                // The character after the dot is the vowel (the digit itself when the dot is last).
                vowel = QString(piece.at(i + 1));
                ++i;
                dotSeen = true;
            } else if (dotSeen) {
                suffix.append(c);
            } else {
                prefix.append(c);
            }
        }
        const qint16 tone = qint16(piece.back().unicode() - u'0');
        result += Blank + VToU(prefix) + ToneVowel(vowel, tone) + suffix;
    }

    qsizetype lead = 0;
    while (lead < result.size() && result.at(lead) == Blank)
        ++lead;
    return result.mid(lead);
}

QString StripPunct(const QString& s)
{
    static const QString dropped = QStringLiteral("/.()\\") + QChar(0xFF1F) + QChar(0xFF01) + QChar(0xFF0C)
        + QChar(0xFF08) + QChar(0xFF09) + QChar(0x3002);
    return filtered(s, [](QChar c) { return !dropped.contains(c); });
}

QString DotsToSpaces(const QString& s)
{
    QString out = s;
    out.replace(Dot, Blank);
    return TrimBlanks(out);
}

QString StripPunct2(const QString& s)
{
    static const QString dropped = QStringLiteral(")(") + QChar(0xFF1F) + QChar(0xFF01) + QChar(0xFF0C);
    return filtered(s, [](QChar c) { return !dropped.contains(c); });
}

QString WeekdayName(bool chinese, qint16 day)
{
    static const char16_t* const chineseNames[] = {
        u"星期日",
        u"星期一",
        u"星期二",
        u"星期三",
        u"星期四",
        u"星期五",
        u"星期六",
    };
    static const char* const englishNames[] = {
        "Sunday",
        "Monday",
        "Tuesday",
        "Wednsday",
        "Thursday",
        "Friday",
        "Saturday",
    };
    if (day < 1 || day > 7)
        return QString();
    if (chinese)
        return QString::fromUtf16(chineseNames[day - 1]);
    return QString::fromLatin1(englishNames[day - 1]);
}

QString StripParen(const QString& s)
{
    QString out;
    bool inside = false;
    for (const QChar c : s) {
        if (c == QLatin1Char('('))
            inside = true;
        else if (c == QLatin1Char(')'))
            inside = false;
        else if (!inside && c != QLatin1Char(';'))
            out.append(c);
    }
    return TrimBlanks(out);
}

bool HasNonHanzi(const QString& s)
{
    return std::any_of(s.begin(), s.end(), isNonHanzi);
}

QString KeepHanzi(const QString& s)
{
    return filtered(s, [](QChar c) { return !isNonHanzi(c); });
}

bool HoldsText(const QString& text, const QString& part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

QStringList Characters(const QString& s)
{
    QStringList out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const bool pair = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
        out.append(s.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return out;
}

int CharacterLength(const QString& s)
{
    return int(Characters(s).size());
}

void SplitSyllables(const QString& s)
{
    SyllableTokens.clear();
    QString pending;
    for (const QChar c : s) {
        pending.append(c);
        if (IsDigitChar(c)) {
            SyllableTokens.append(TrimBlanks(pending));
            pending.clear();
        }
    }
}
