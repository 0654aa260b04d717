// Text written by the maker reads back through the program's reader as the same lines, for every tag.
#include "course/maker/DataFileEncoder.h"
#include "core/Module1.h"
#include "core/SubstitutionTables.h"
#include "core/ui/DataFile.h"
#include "support/ProgramFixture.h"

#include <QtEndian>

namespace
{

// One 6-byte record of the encoded file as recordsOf reads it: a flag and two parts whose sum
// carries the stored value.
struct Record {
    qint16 flag;
    qint16 partA;
    qint16 partB;
};

// Splits the bytes into consecutive 6-byte records of three little-endian qint16, so 13 bytes give
// 2 records and the last byte is dropped.
QList<Record> recordsOf(const QByteArray& bytes)
{
    QList<Record> records;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype at = 0; at + 6 <= bytes.size(); at += 6)
        records.append({ qFromLittleEndian<qint16>(p + at), qFromLittleEndian<qint16>(p + at + 2),
            qFromLittleEndian<qint16>(p + at + 4) });
    return records;
}

// Every tag each test runs through; TableForTag gives each its own substitution table.
const char* const Tags[] = { "RT", "RQ", "RW", "SP", "VO" };

class DataFileEncoderTest : public ProgramFixture
{
protected:
    // Each line gets a '\n', the last one too, so the encoder sees whole lines. The text is
    // encoded with a MakerRandom from the seed, written to Lessons/out.zem and read back from that
    // path under AppFolder, and FileLines is copied out as the result.
    QStringList roundTrip(const QStringList& lines, const QString& tag, quint32 seed = 7)
    {
        QString text;
        for (const QString& line : lines)
            text += line + QLatin1Char('\n');
        MakerRandom random(seed);
        writeFile(QStringLiteral("Lessons/out.zem"), EncodeDataFile(text, tag, random));
        ReadDataFile(AppFolder + QStringLiteral("Lessons/out.zem"), tag, 0);
        QStringList read;
        for (const QString& line : FileLines)
            read.append(line);
        return read;
    }
};

} // namespace

TEST_F(DataFileEncoderTest, LinesReadBackUnchanged)
{
    struct Case {
        const char* name;
        QStringList lines;
    };
    // The cases cover table characters, characters in no table and empty lines. Code units 0x7FFF
    // and 0x8000 become 32767 and -32768 as qint16, so both signed limits are reached.
    const Case cases[] = {
        { "Chinese", { QString::fromUtf8("我们学习汉语。"), QString::fromUtf8("“你好！”他说：《再见》……") } },
        { "pinyin with tone marks",
            { QString::fromUtf8("Wǒmen xuéxí Hànyǔ."), QString::fromUtf8("lǚxíng nǚ'ér lüè") } },
        { "dotted pinyin with tone digits", { "w.o3 m.en0", "x.ue2 x.i2", "zh.ao4 nv.e4" } },
        { "ASCII", { "Hello, world! ~ {[()]} 0123456789 @#$%^&*_+=|\\/<>?" } },
        { "empty lines", { "", "a", "", "", "b", "" } },
        { "outside the tables", { QString::fromUtf8("龘 ☃ € ñ Ж"), QString::fromUtf8("𝄞 surrogate pair"), "\t tab" } },
        { "code units at both ends",
            { QString(QChar(char16_t(1))) + QChar(char16_t(0xFFFF)) + QChar(char16_t(0x7FFF))
                + QChar(char16_t(0x8000)) } },
    };
    for (const char* tag : Tags)
        for (const Case& c : cases)
            EXPECT_EQ(roundTrip(c.lines, tag), c.lines) << tag << ": " << c.name;
}

TEST_F(DataFileEncoderTest, TableCharactersAreEncipheredAndOthersPlain)
{
    const QString text = QString::fromUtf8("Aā你。☃龘\n");
    for (const char* tag : Tags) {
        MakerRandom random(11);
        const QList<Record> records = recordsOf(EncodeDataFile(text, tag, random));
        // A line end is written as CR + LF.
        const QString units = QString::fromUtf8("Aā你。☃龘\r\n");
        // Six characters plus CR and LF give eight records, one per UTF-16 unit.
        ASSERT_EQ(records.size(), units.size()) << tag;
        for (int i = 0; i < units.size(); ++i) {
            const Record& r = records[i];
            // Summed as int so that a sum outside qint16 fails the range checks instead of
            // wrapping.
            const int sum = int(r.partA) + int(r.partB);
            ASSERT_GE(sum, -32768);
            ASSERT_LE(sum, 32767);
            const qint16 unit = qint16(units[i].unicode());
            qint16 key = 0;
            // A unit with a key is stored as that key split in two and marked by a negative flag,
            // and the tag's table must map the key back. Any other unit is stored as itself under
            // a non-negative flag.
            if (SubstitutionKey(tag, unit, &key)) {
                EXPECT_LT(r.flag, 0) << tag << " " << i;
                EXPECT_EQ(sum, key) << tag << " " << i;
                EXPECT_EQ(TableForTag(tag)(qint16(sum)), unit);
            } else {
                EXPECT_GE(r.flag, 0) << tag << " " << i;
                EXPECT_EQ(sum, unit) << tag << " " << i;
            }
        }
        // ☃ and 龘 are in no table; the others in every one.
        EXPECT_LT(records[0].flag, 0);
        EXPECT_LT(records[2].flag, 0);
        EXPECT_GE(records[4].flag, 0);
        EXPECT_GE(records[5].flag, 0);
    }
}

TEST_F(DataFileEncoderTest, SplitsNeverOverflowAndFollowTheSeed)
{
    QString text;
    // Every seventh code unit from 1 to 65535 puts values on both sides of 0x8000 in the text,
    // lone surrogates among them, followed by three table characters and a line end.
    for (int c = 1; c < 0x10000; c += 7)
        text += QChar(char16_t(c));
    text += QString::fromUtf8("的一是\n");

    MakerRandom first(42);
    const QByteArray bytes = EncodeDataFile(text, "SP", first);
    for (const Record& r : recordsOf(bytes)) {
        const int sum = int(r.partA) + int(r.partB);
        ASSERT_TRUE(sum >= -32768 && sum <= 32767);
    }

    // The same seed must repeat the file byte for byte and another seed must change it, so the
    // split is drawn from the seed alone.
    MakerRandom again(42);
    EXPECT_EQ(EncodeDataFile(text, "SP", again), bytes);
    MakerRandom other(43);
    EXPECT_NE(EncodeDataFile(text, "SP", other), bytes);
}

TEST_F(DataFileEncoderTest, CarriageReturnLineFeedAndLineFeedWriteTheSameFile)
{
    MakerRandom a(5);
    MakerRandom b(5);
    // Equal bytes mean a CR LF in the text reaches the file just as a bare LF does.
    EXPECT_EQ(EncodeDataFile(QString::fromUtf8("一\r\n二\r\n"), "RW", a),
        EncodeDataFile(QString::fromUtf8("一\n二\n"), "RW", b));
}

TEST_F(DataFileEncoderTest, AFileReadWithAnotherTableGivesOtherText)
{
    const QStringList lines { QString::fromUtf8("我们学习汉语") };
    MakerRandom random(3);
    // Written with the RW table but read with VO. The text has no newline, yet it still reads back
    // as one line.
    writeFile(QStringLiteral("f.zem"), EncodeDataFile(lines.first(), "RW", random));
    ReadDataFile(AppFolder + QStringLiteral("f.zem"), "VO", 0);
    ASSERT_EQ(FileLineCount, 1);
    EXPECT_NE(FileLines(1), lines.first());
}

// between(lo, hi) includes both bounds: 2000 draws from -2..2 must hit each end, draws over the
// whole qint16 range stay inside it, and a one-value range returns that value.
TEST(MakerRandom, StaysWithinItsBounds)
{
    MakerRandom random(1);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.between(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawLow |= v == -2;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    for (int i = 0; i < 2000; ++i) {
        const int v = random.between(-32768, 32767);
        ASSERT_TRUE(v >= -32768 && v <= 32767);
    }
    EXPECT_EQ(random.between(9, 9), 9);
}
