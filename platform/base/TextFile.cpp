/*
 * Reads the program's text files into line lists and writes them back whole. Bytes are decoded as
 * UTF-8, or as GBK when the UTF-8 decoder reports an error. A leading byte-order mark is dropped,
 * and the text is split by hand at CR, LF or CR LF.
 */
#include "platform/base/TextFile.h"

#include "platform/base/AtomicWrite.h"
#include "platform/base/FileFault.h"
#include "platform/base/Gbk.h"
#include "platform/base/Paths.h"

#include <QFile>
#include <QStringDecoder>

namespace
{

QString decode(const QByteArray& bytes)
{
    // Stateless, so the error flag covers only these bytes; one invalid sequence anywhere sends
    // the whole file to GBK.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return FromGbk(bytes);
}

} // namespace

QStringList ReadTextLines(const QString& path)
{
    const QString resolved = ResolvePath(path);
    QFile file(resolved);
    if (FileFaultFor(resolved, FileAccess::Read) || !file.open(QIODevice::ReadOnly))
        return {};
    QString text = decode(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR directly followed by LF is consumed as one line end, so CR LF never yields an
            // extra empty line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // A trailing line end adds no empty item: "a\r\nb\r\n" gives two lines, and an empty file
    // gives none.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return WriteFileAtomically(ResolvePath(path), text.toUtf8());
}
