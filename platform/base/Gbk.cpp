#include "platform/base/Gbk.h"

#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace
{

// One conversion through iconv, which goes on past what it cannot convert: `skip` tells
// how many input bytes a failure at a position passes over and `substitute` what it gives.
class Conversion
{
public:
    Conversion(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Conversion()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool isValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    template <class Skip>
    QByteArray run(const QByteArray& input, qsizetype outputPerInputByte, const QByteArray& substitute, Skip skip)
    {
        QByteArray output(input.size() * outputPerInputByte + 16, Qt::Uninitialized);
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = size_t(input.size());
        char* out = output.data();
        size_t outLeft = size_t(output.size());
        while (inLeft > 0) {
            if (iconv(m_cd, &in, &inLeft, &out, &outLeft) != size_t(-1))
                break;
            if (errno == E2BIG) {
                const qsizetype used = out - output.data();
                output.resize(output.size() * 2);
                out = output.data() + used;
                outLeft = size_t(output.size() - used);
                continue;
            }
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            const qsizetype passed = qMin(qsizetype(inLeft), skip(in - input.constData(), errno == EINVAL));
            in += passed;
            inLeft -= size_t(passed);
            if (outLeft < size_t(substitute.size())) {
                const qsizetype used = out - output.data();
                output.resize(output.size() * 2 + substitute.size());
                out = output.data() + used;
                outLeft = size_t(output.size() - used);
            }
            memcpy(out, substitute.constData(), size_t(substitute.size()));
            out += substitute.size();
            outLeft -= size_t(substitute.size());
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        output.resize(out - output.data());
        return output;
    }

private:
    iconv_t m_cd;
};

} // namespace

QByteArray ToGbk(const QString& text)
{
    Conversion conversion("GBK", "UTF-16LE");
    // Only a C library without its code page tables lacks GBK.
    if (!conversion.isValid())
        return text.toLatin1();
    QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        for (qsizetype i = 0; i + 1 < utf16.size(); i += 2)
            std::swap(utf16[i], utf16[i + 1]);
    }
    // A character the code page lacks is one "?", also when it takes two code units.
    return conversion.run(utf16, 2, QByteArrayLiteral("?"), [&text](qsizetype byteOffset, bool) -> qsizetype {
        const qsizetype unit = byteOffset / 2;
        if (unit + 1 < text.size() && text.at(unit).isHighSurrogate() && text.at(unit + 1).isLowSurrogate())
            return 4;
        return 2;
    });
}

QStringList NotInGbk(const QString& text)
{
    QStringList missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString c = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        if (c != QLatin1String("?") && ToGbk(c) == "?" && !missing.contains(c))
            missing.append(c);
    }
    return missing;
}

QString FromGbk(const QByteArray& bytes)
{
    Conversion conversion("UTF-16LE", "GBK");
    if (!conversion.isValid())
        return QString::fromLatin1(bytes);
    static const QByteArray replacement("\xFD\xFF", 2);
    // A bad byte is passed over alone, so that the character after it still reads.
    const QByteArray utf16 = conversion.run(
        bytes, 2, replacement, [](qsizetype, bool cutOff) -> qsizetype { return cutOff ? qsizetype(1 << 30) : 1; });
    QString text(utf16.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(quint8(utf16[2 * i]) | (quint8(utf16[2 * i + 1]) << 8)));
    return text;
}
