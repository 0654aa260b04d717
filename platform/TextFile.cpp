#include "platform/TextFile.h"

#include "platform/AtomicWrite.h"
#include "platform/FileFault.h"
#include "platform/Paths.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>

#include <iconv.h>

namespace
{

// GBK through the C library, which has it whatever Qt was built with.
QString fromGbk(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray out(bytes.size() * 2 + 2, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1))
            break;
        if (errno == E2BIG)
            break;
        // A byte GBK does not know becomes U+FFFD.
        if (outLeft < 2)
            break;
        *outPtr++ = char(0xFD);
        *outPtr++ = char(0xFF);
        outLeft -= 2;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    return QString(reinterpret_cast<const QChar*>(out.constData()), (out.size() - qsizetype(outLeft)) / 2);
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromGbk(bytes);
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
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return WriteFileAtomically(ResolvePath(path), text.toUtf8());
}
