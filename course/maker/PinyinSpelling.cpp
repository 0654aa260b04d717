/*
 * DotSyllable checks one token, normalises its letters and puts the dot before the vowel that
 * takes the tone. DotPinyin applies it to every blank-separated token and gives nothing if any
 * token fails. PlainSyllable reuses the dotted form and removes the dot.
 */
#include "course/maker/PinyinSpelling.h"

#include <QRegularExpression>

std::optional<QString> DotSyllable(const QString& token)
{
    static const QRegularExpression form(QStringLiteral("^([a-zA-Z:]+)([0-5])$"));
    const QRegularExpressionMatch m = form.match(token);
    if (!m.hasMatch())
        return std::nullopt;
    const QString letters = m.captured(1).toLower().replace(QStringLiteral("u:"), QStringLiteral("v"));
    for (const QChar c : letters)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return std::nullopt;
    // A neutral tone written 5 becomes 0; 0 to 4 stay as they are.
    const QString tone = m.captured(2) == QLatin1String("5") ? QStringLiteral("0") : m.captured(2);

    // The vowel is searched in this order: a, then e, then the o of "ou", then the last of i, o, u
    // and v. For example, "zhuang" finds a at 3 and gives "zhu.ang", while "liu" finds the final u
    // and gives "li.u".
    qsizetype at = letters.indexOf(QLatin1Char('a'));
    if (at < 0)
        at = letters.indexOf(QLatin1Char('e'));
    if (at < 0)
        at = letters.indexOf(QLatin1String("ou"));
    if (at < 0) {
        for (qsizetype i = letters.size() - 1; i >= 0; --i) {
            if (QStringLiteral("iouv").contains(letters.at(i))) {
                at = i;
                break;
            }
        }
    }
    if (at < 0)
        return std::nullopt;
    return letters.left(at) + QLatin1Char('.') + letters.mid(at) + tone;
}

std::optional<QString> DotPinyin(const QString& pinyin)
{
    QStringList out;
    for (const QString& token : pinyin.trimmed().split(QRegularExpression(QStringLiteral("\\s+")))) {
        const std::optional<QString> dotted = DotSyllable(token);
        if (!dotted)
            return std::nullopt;
        out.append(*dotted);
    }
    return out.join(QLatin1Char(' '));
}

std::optional<QString> PlainSyllable(const QString& token)
{
    std::optional<QString> dotted = DotSyllable(token);
    if (dotted)
        dotted->remove(QLatin1Char('.'));
    return dotted;
}
