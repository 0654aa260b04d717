#include "course/maker/DataFileEncoder.h"

#include "core/SubstitutionTables.h"

#include <QtEndian>

namespace
{

void appendField(QByteArray& out, int value)
{
    uchar bytes[2];
    qToLittleEndian<qint16>(qint16(value), bytes);
    out.append(reinterpret_cast<const char*>(bytes), 2);
}

// PartA is drawn where PartB = code - PartA still fits in 16 bits, so the reader's sum never overflows.
void appendRecord(QByteArray& out, int flag, int code, MakerRandom& random)
{
    const int partA = random.between(qMax(-32768, code - 32767), qMin(32767, code + 32768));
    appendField(out, flag);
    appendField(out, partA);
    appendField(out, code - partA);
}

void appendCharacter(QByteArray& out, char16_t unit, const QString& tag, MakerRandom& random)
{
    const qint16 code = qint16(unit);
    qint16 key = 0;
    if (SubstitutionKey(tag, code, &key))
        appendRecord(out, random.between(-32768, -1), key, random);
    else
        appendRecord(out, random.between(0, 32767), code, random);
}

} // namespace

QByteArray EncodeDataFile(const QString& text, const QString& tag, MakerRandom& random)
{
    QByteArray out;
    out.reserve((text.size() + text.count(QLatin1Char('\n'))) * 6);
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\r')
            continue; // every line end is written as CR LF below
        if (unit == u'\n')
            appendCharacter(out, u'\r', tag, random);
        appendCharacter(out, unit, tag, random);
    }
    return out;
}
