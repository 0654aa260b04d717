// GBK goes both ways without losing a character GBK has; what it lacks is "?" on the way out, and bytes that are not
// GBK become U+FFFD on the way in, never dropped.
#include "platform/base/Gbk.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Checks the GBK conversions in both directions and the list of characters GBK cannot carry.
// FromGbk turns each invalid or cut-off sequence into exactly one U+FFFD and keeps the byte that
// broke a pair. ToGbk writes one "?" for each character it lacks, with a surrogate pair counting
// as one character. NotInGbk names each missing character once, in the order of its first
// appearance. A long round trip checks that nothing is lost at scale.
TEST(Gbk, DecodesEveryByteSequence)
{
    // Rows pair raw bytes with the text they must decode to. The bad-byte rows show that a
    // rejected trail byte is decoded again on its own, not swallowed with its lead.
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } rows[] = {
        { "ascii", "$hello", QStringLiteral("$hello") },
        { "two characters", "$\xC4\xE3\xBA\xC3", QStringLiteral("$你好") },
        { "punctuation", "\xA3\xAC\xA1\xA3", QStringLiteral("，。") },
        { "euro sign", "\x80", QStringLiteral("€") },
        { "empty", "", QString() },
        { "nul inside", QByteArray("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b") },
        { "bad lead byte",
            "a\xFF"
            "Az",
            QStringLiteral("a\uFFFDAz") },
        { "bad trail byte keeps the byte after it", "\xC4 z", QStringLiteral("\uFFFD z") },
        { "cut off at the end", "\xC4\xE3\xBA", QStringLiteral("你\uFFFD") },
        { "lone lead byte", "\x81", QStringLiteral("\uFFFD") },
        { "two bad bytes", "\xFF\xFF", QStringLiteral("\uFFFD\uFFFD") },
    };
    for (const auto& row : rows) {
        // SCOPED_TRACE adds the row name to any failure, because the loop alone would not say
        // which row broke.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FromGbk(row.bytes), row.text);
    }
}

TEST(Gbk, EncodesWhatGbkHasAndMarksTheRest)
{
    // An unencodable code point gives a single "?", whether it is one UTF-16 unit, a surrogate
    // pair or a lone surrogate.
    const struct {
        const char* name;
        QString text;
        QByteArray bytes;
    } rows[] = {
        { "message", QStringLiteral("$你好吗"), "$\xC4\xE3\xBA\xC3\xC2\xF0" },
        { "acknowledgement", QStringLiteral("#你好"), "#\xC4\xE3\xBA\xC3" },
        { "blanks kept", QStringLiteral("$  hi"), "$  hi" },
        { "character outside GBK", QStringLiteral("a\u20A9b"), "a?b" },
        { "character of two code units is one mark", QStringLiteral("a\U0001F600b"), "a?b" },
        { "lone surrogate", QString(QStringLiteral("a")) + QChar(0xD800), "a?" },
        { "empty", QString(), "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToGbk(row.text), row.bytes);
    }
}

TEST(Gbk, NamesEachCharacterItLacksOnce)
{
    // Expected lists hold distinct characters only. A supplementary character such as 🎉 is one
    // entry, and a lone surrogate is listed as its own one-unit string.
    const struct {
        const char* name;
        QString text;
        QStringList missing;
    } rows[] = {
        { "all in GBK", QStringLiteral("你好? é ü hi"), {} },
        { "a letter and an emoji", QStringLiteral("mañana 🎉!"), { QStringLiteral("ñ"), QStringLiteral("🎉") } },
        { "each once, in order", QStringLiteral("🎉ñ🎉ñ₩"),
            { QStringLiteral("🎉"), QStringLiteral("ñ"), QStringLiteral("₩") } },
        { "lone surrogate", QString(QStringLiteral("a")) + QChar(0xD800), { QString(QChar(0xD800)) } },
        { "empty", QString(), {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NotInGbk(row.text), row.missing);
    }
}

TEST(Gbk, ALongTextGoesBothWays)
{
    // 30000 characters cycling through the 500 code points from U+4E00, so each of them is used 60
    // times.
    QString text;
    for (int i = 0; i < 30000; ++i)
        text += QChar(0x4E00 + (i % 500));
    const QByteArray bytes = ToGbk(text);
    // Each of these characters takes two GBK bytes: 30000 × 2 = 60000.
    EXPECT_EQ(bytes.size(), 60000);
    // Decoding the bytes back must give the exact text, so no character was lost or replaced.
    EXPECT_EQ(FromGbk(bytes), text);
}
