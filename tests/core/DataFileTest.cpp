// A course file's records decode into lines as the reader's rules say, and reading never writes.
#include "core/ui/DataFile.h"
#include "core/Module1.h"
#include "core/SubstitutionTables.h"
#include "platform/base/FileFault.h"
#include "platform/base/Random.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <QtEndian>
#include <random>

namespace
{

// The tests pair this with a PartB of 1, so the sum is 32767 + 1 = 32768, one past the largest
// qint16.
constexpr qint16 Overflow = 32767; // with PartB 1 the sum leaves the 16-bit range

// Builds one six-byte record from three little-endian 16-bit fields: flag at offset 0, PartA at 2
// and PartB at 4. The tests treat a negative flag as an enciphered record and any other flag as a
// plain one, and take the record's value as PartA + PartB.
QByteArray record(qint16 flag, qint16 partA, qint16 partB)
{
    // Zero-filled so the buffer has its full six bytes before the three stores below write into
    // it.
    QByteArray bytes(6, '\0');
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<qint16>(flag, p);
    qToLittleEndian<qint16>(partA, p + 2);
    qToLittleEndian<qint16>(partB, p + 4);
    return bytes;
}

// Plain records, one per code unit, the code split in two halves.
QByteArray plain(const QString& text)
{
    QByteArray bytes;
    for (const QChar ch : text) {
        // Code units above 32767 turn negative here, and the reader is expected to add 65536 back.
        // The two halves always add up to the code: 'A' is 65, giving 32 and 33.
        const int code = qint16(ch.unicode());
        // The flag is the text's length modulo 7, so it is always between 0 and 6. Plain records
        // therefore carry varied non-negative flags rather than a single fixed value.
        bytes += record(qint16(text.size() % 7), qint16(code / 2), qint16(code - code / 2));
    }
    return bytes;
}

// Asks the tag's table which key enciphers the character. A character without a key fails the test
// and returns the starting 0.
qint16 keyOf(const QString& tag, QChar ch)
{
    qint16 key = 0;
    EXPECT_TRUE(SubstitutionKey(tag, qint16(ch.unicode()), &key)) << "no key for " << int(ch.unicode());
    return key;
}

// Enciphered records for characters that the tag's table gives.
QByteArray enciphered(const QString& tag, const QString& text)
{
    QByteArray bytes;
    for (const QChar ch : text)
        bytes += record(-1 - qint16(ch.unicode() % 100), keyOf(tag, ch), 0);
    return bytes;
}

// A code that no table has an entry for.
qint16 absentCode()
{
    // Counts up from 1, so code 0 is never returned. The first code for which all four lookups
    // give 0 has no entry whichever tag reads it.
    for (int code = 1;; ++code) {
        const auto c = qint16(code);
        if (!JIeMiText(c) && !JIeMiNewWords(c) && !JIeMiSpoken(c) && !JIeMiVocabulary(c))
            return c;
    }
}

class DataFileTest : public ProgramFixture
{
protected:
    // A maxLines of 0 means no limit. The global FileLines is copied into a QStringList so that
    // gtest can compare and print it.
    QStringList read(const QString& relative, const QString& tag = QStringLiteral("RT"), qint16 maxLines = 0)
    {
        ReadDataFile(AppFolder + relative, tag, maxLines);
        // Every read must leave the count in step with the table, and putting the check here
        // applies it to every read in these tests.
        EXPECT_EQ(FileLineCount, FileLines.size());
        QStringList lines;
        for (const QString& line : FileLines)
            lines.append(line);
        return lines;
    }

    QStringList decode(const QByteArray& bytes, const QString& tag = QStringLiteral("RT"), qint16 maxLines = 0)
    {
        // Every decode overwrites the same file, so each call sees only the bytes it was given.
        writeFile(QStringLiteral("Lessons/f.zem"), bytes);
        return read(QStringLiteral("Lessons/f.zem"), tag, maxLines);
    }

    // Blank runs take floor(r * 100) blanks: with r = 0.03 a run is three blanks.
    void threeBlankRuns()
    {
        SetRandomSource([] { return 0.03; });
    }
};

} // namespace

TEST_F(DataFileTest, RecordsDecodeIntoLines)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // All of these are read with "RT" and no line limit. Line feeds end lines, carriage returns
    // vanish wherever they are, and a final line feed adds no empty line. Bytes after the last
    // whole six-byte record are ignored.
    const Case cases[] = {
        { "one plain character", plain("A"), { "A" } },
        { "negative result is code unit + 65536", record(0, -30, -2), { QString(QChar(char16_t(65504))) } },
        { "last line without line feed kept", plain("ab\ncd"), { "ab", "cd" } },
        { "final line feed adds no empty line", plain("ab\ncd\n"), { "ab", "cd" } },
        { "two line feeds give an empty line", plain("ab\n\ncd"), { "ab", "", "cd" } },
        { "carriage returns are dropped", plain("ab\r\ncd\r\n"), { "ab", "cd" } },
        { "a lone carriage return too", plain("a\rb"), { "ab" } },
        { "a single line feed is one empty line", plain("\n"), { "" } },
        { "incomplete record at the end ignored", plain("AB") + QByteArray("\x41\x00\x00\x00\x00", 5), { "AB" } },
        { "seven bytes: one record", plain("A") + QByteArray(1, 'x'), { "A" } },
        { "enciphered text", enciphered("RT", QString::fromUtf8("你好，Nǐ hǎo!\r\n再见")),
            { QString::fromUtf8("你好，Nǐ hǎo!"), QString::fromUtf8("再见") } },
        { "plain and enciphered mixed", plain("A") + enciphered("RT", "b\n") + plain("C"), { "Ab", "C" } },
    };
    // The case name travels into the failure message, so a failing case can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.bytes), c.lines) << c.name;
}

TEST_F(DataFileTest, FilesUnderOneRecordGiveNoLinesAndNoMessage)
{
    // The recorder captures every message box shown while it lives.
    MsgBoxRecorder boxes;
    // Files of 0 to 5 bytes hold no whole record. They still open, so they give no lines and no
    // warning.
    for (int size = 0; size <= 5; ++size)
        EXPECT_TRUE(decode(QByteArray(size, '\x41')).isEmpty()) << size << " bytes";
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(DataFileTest, EachTagReadsWithItsOwnTable)
{
    // The same text is enciphered with each tag's own table, and it must come back unchanged when
    // read with that tag.
    const QString text = QString::fromUtf8("学习 xué xí\n");
    for (const char* tag : { "RT", "RQ", "RW", "SP", "VO" })
        EXPECT_EQ(decode(enciphered(tag, text), tag), QStringList { QString::fromUtf8("学习 xué xí") }) << tag;

    // The same file read with "RT" and with "RQ" gives the same lines.
    const QByteArray text1 = enciphered("RQ", QString::fromUtf8("问题？\n答案。"));
    // Text enciphered for "RQ" reads the same through "RT", so these two tags are expected to
    // decode alike.
    EXPECT_EQ(decode(text1, "RT"), decode(text1, "RQ"));
}

TEST_F(DataFileTest, ResultZeroAppendsARunOfBlanks)
{
    struct Case {
        double r;
        int blanks;
    };
    // The run length is floor(r * 100): 0.5 gives 50, 0.999 gives 99 and 0.017 gives floor(1.7) =
    // 1.
    for (const Case c : { Case { 0.0, 0 }, Case { 0.5, 50 }, Case { 0.999, 99 }, Case { 0.017, 1 } }) {
        SetRandomSource([r = c.r] { return r; });
        EXPECT_EQ(decode(plain("a") + record(0, 0, 0) + plain("b")), QStringList { "a" + QString(c.blanks, ' ') + "b" })
            << c.r;
    }

    // An enciphered code without an entry gives 0 from the table and so a run of blanks.
    threeBlankRuns();
    // The negative flag makes this an enciphered record, and a code with no entry yields 0. With r
    // = 0.03 that becomes three blanks between x and y.
    EXPECT_EQ(decode(plain("x") + record(-5, absentCode(), 0) + plain("y")), QStringList { "x   y" });

    // A run at the end makes a line of blanks; a run of none leaves no line.
    EXPECT_EQ(decode(plain("a\n") + record(0, 0, 0)), QStringList({ "a", "   " }));
    SetRandomSource([] { return 0.0; });
    // With r = 0 the run is empty, and the trailing line feed alone adds no line.
    EXPECT_EQ(decode(plain("a\n") + record(0, 0, 0)), QStringList { "a" });
}

TEST_F(DataFileTest, EachReadDrawsItsOwnBlankRuns)
{
    QList<double> draws { 0.10, 0.20 };
    // The draws are taken in order. The first read gets 0.10 and so 10 blanks, the second gets
    // 0.20 and so 20, and any later draw gives 0. The random source must therefore be asked once
    // per run, at decode time.
    SetRandomSource([&draws] { return draws.isEmpty() ? 0.0 : draws.takeFirst(); });
    const QByteArray bytes = plain("<") + record(0, 0, 0) + plain(">");
    EXPECT_EQ(decode(bytes), QStringList { "<" + QString(10, ' ') + ">" });
    EXPECT_EQ(decode(bytes), QStringList { "<" + QString(20, ' ') + ">" });
}

TEST_F(DataFileTest, ASumOutsideSixteenBitsReusesThePreviousValue)
{
    threeBlankRuns();
    const QString tag = QStringLiteral("RT");
    // Before any enciphered record fitted, the previous code is 0.
    const qint16 zeroResult = JIeMiText(0);
    const QString fromCodeZero = zeroResult ? QString(QChar(char16_t(zeroResult))) : QStringLiteral("   ");
    const QByteArray plainOverflow = record(0, Overflow, 1);
    const QByteArray encipheredOverflow = record(-1, Overflow, 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        QString line;
    };
    // A plain sum outside 16 bits repeats the previous record's result, which is 0 (blanks) at the
    // start. An enciphered one looks up the last enciphered code again, with 0 before any. In
    // "xyx" the plain y leaves that code at x. In "plain, negative sum", -32768 + -1 = -32769
    // falls below the range. After a blank run, 0 repeats and gives 3 + 3 = 6 blanks.
    const Case cases[] = {
        { "plain, first record: result 0", plainOverflow + plain("Z"), "   Z" },
        { "plain, later: repeats the previous result", plain("A") + plainOverflow, "AA" },
        { "plain, negative sum", plain("A") + record(3, -32768, -1), "AA" },
        { "plain after an enciphered record: its result", enciphered(tag, "x") + plainOverflow, "xx" },
        { "plain after a blank run: another run", record(0, 0, 0) + plainOverflow + plain("."), "      ." },
        { "enciphered, first record: looks up code 0", encipheredOverflow + plain("Z"), fromCodeZero + "Z" },
        { "enciphered, later: looks up the previous code", enciphered(tag, "x") + encipheredOverflow, "xx" },
        { "enciphered after plain records only: code 0", plain("A") + encipheredOverflow, "A" + fromCodeZero },
        { "enciphered takes the previous code, not result", enciphered(tag, "x") + plain("y") + encipheredOverflow,
            "xyx" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.bytes, tag), QStringList { c.line }) << c.name;
}

TEST_F(DataFileTest, MaxLinesStopsAfterThatManyLines)
{
    const QByteArray five = plain("one\ntwo\nthree\nfour\nfive");
    // A limit of 2 stops after two lines, a limit equal to the line count keeps all five, and both
    // 0 and -1 mean no limit.
    EXPECT_EQ(decode(five, "RT", 2), QStringList({ "one", "two" }));
    EXPECT_EQ(decode(five, "RT", 5).size(), 5);
    EXPECT_EQ(decode(five, "RT", 0).size(), 5);
    EXPECT_EQ(decode(five, "RT", -1).size(), 5);
}

TEST_F(DataFileTest, AtMostThirtyTwoThousandSevenHundredSixtySevenLines)
{
    QString text;
    // Line i holds the letter 'a' + i % 26, so 32770 lines are written, three more than can be
    // kept.
    for (int i = 1; i <= 32770; ++i)
        text += QChar(char16_t('a' + i % 26)) + QStringLiteral("\n");
    const QStringList lines = decode(plain(text));
    EXPECT_EQ(FileLineCount, 32767);
    ASSERT_EQ(lines.size(), 32767);
    // 32767 % 26 is 7, so the last line kept is "h".
    EXPECT_EQ(lines.last(), QString(QChar(char16_t('a' + 32767 % 26))));
}

TEST_F(DataFileTest, AnUnknownTagGivesNoTableEntries)
{
    threeBlankRuns();
    // "XX" has no table, so the enciphered b gives 0 and a three-blank run appears between a and
    // c.
    EXPECT_EQ(decode(plain("a") + enciphered("RT", "b") + plain("c"), "XX"), QStringList { "a   c" });
}

TEST_F(DataFileTest, EveryCallStartsWithNoLines)
{
    // The first read fills two lines. The second read, of a missing file in the same Lessons
    // folder, must empty the table again.
    decode(plain("old\nlines"));
    ASSERT_EQ(FileLineCount, 2);
    read(QStringLiteral("Lessons/missing.zem"));
    EXPECT_EQ(FileLineCount, 0);
    EXPECT_TRUE(FileLines.isEmpty());
}

TEST_F(DataFileTest, TheLinesTakenAsAReturnValueAreTheSameAndLeaveFileLinesAlone)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qint16 maxLines;
    };
    const Case cases[] = {
        { "plain lines", plain("ab\n\ncd\r\n"), 0 },
        { "enciphered lines", enciphered("RT", QString::fromUtf8("你好\n再见")), 0 },
        { "cut after two lines", plain("one\ntwo\nthree"), 2 },
        { "no record", QByteArray("abc"), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ReadDataFile's lines serve as the expected result. FileLines is then set to a one-line
        // sentinel, which ReadDataFileLines must neither replace nor count.
        const QStringList expected = decode(c.bytes, QStringLiteral("RT"), c.maxLines);
        FileLines.clear();
        FileLines.append(QStringLiteral("kept"));
        FileLineCount = 1;
        const Array1<QString> lines = ReadDataFileLines(path(QStringLiteral("Lessons/f.zem")), "RT", c.maxLines);
        QStringList taken;
        for (const QString& line : lines)
            taken.append(line);
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(FileLineCount, 1);
        ASSERT_EQ(FileLines.size(), 1);
        // Array1 indexes from 1, so FileLines(1) is its only entry.
        EXPECT_EQ(FileLines(1), QStringLiteral("kept"));
    }

    MsgBoxRecorder boxes;
    // A missing folder makes ReadDataFileLines return nothing and show the same single warning.
    EXPECT_TRUE(ReadDataFileLines(AppFolder + QStringLiteral("Missing/f.zem"), "RT", 0).isEmpty());
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(DataFileTest, PathsAreMatchedWithoutRegardToCase)
{
    writeFile(QStringLiteral("Lessons/Script/Lesson_1/lifr.zem"), plain("found"));
    // Every path part differs in case from the file on disk, and the read still finds it.
    EXPECT_EQ(read(QStringLiteral("lessons/script/lesson_1/LIFR.zem")), QStringList { "found" });
}

TEST_F(DataFileTest, AMissingFileInAnExistingFolderIsEmptyAndNotCreated)
{
    writeFile(QStringLiteral("Lessons/Title.zem"), plain("x"));
    // The snapshot of every file lets the test prove that the read created nothing.
    const QStringList before = allFiles();
    MsgBoxRecorder boxes;
    // A missing file inside an existing folder gives no lines and shows no warning.
    EXPECT_TRUE(read(QStringLiteral("Lessons/Script.zem")).isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(allFiles(), before);
}

TEST_F(DataFileTest, AMissingFolderShowsOneWarning)
{
    MsgBoxRecorder boxes;
    const QString full = AppFolder + "Lessons/Script/Lesson_9/icwp.zem";
    ReadDataFile(full, "RW", 0);
    EXPECT_EQ(FileLineCount, 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "The file " + full + " is corrupted!");
    EXPECT_EQ(boxes.boxes[0].style, 48);
    EXPECT_EQ(boxes.boxes[0].title, "Warning");
    EXPECT_TRUE(allFiles().isEmpty());
    // Neither the file nor any folder on its path is created.
    EXPECT_FALSE(exists(QStringLiteral("Lessons")));
}

TEST_F(DataFileTest, AFolderInPlaceOfTheFileShowsOneWarning)
{
    // The file inside makes Title.zem exist as a folder, where a file is expected.
    writeFile(QStringLiteral("Lessons/Title.zem/keep"), QByteArray());
    MsgBoxRecorder boxes;
    EXPECT_TRUE(read(QStringLiteral("Lessons/Title.zem")).isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "The file " + AppFolder + "Lessons/Title.zem is corrupted!");
    EXPECT_EQ(boxes.boxes[0].title, "Warning");
}

TEST_F(DataFileTest, AFileWithoutReadPermissionShowsOneWarning)
{
    writeFile(QStringLiteral("Vocabulary/ci1.zem"), plain("secret"));
    const QString file = path(QStringLiteral("Vocabulary/ci1.zem"));
    // The open fails as it does for a file without read permission.
    SetFileFault([file](const QString& at, FileAccess access) { return at == file && access == FileAccess::Read; });
    MsgBoxRecorder boxes;
    EXPECT_TRUE(read(QStringLiteral("Vocabulary/ci1.zem"), "VO").isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "The file " + AppFolder + "Vocabulary/ci1.zem is corrupted!");
    EXPECT_EQ(boxes.boxes[0].style, 48);
    // The contents are still the same after the failed read.
    EXPECT_EQ(readFile(QStringLiteral("Vocabulary/ci1.zem")), plain("secret"));
}

TEST_F(DataFileTest, RandomBytesNeverCrashNorChangeAnyFile)
{
    // The fixed seed makes every run draw the same 3000 files.
    std::mt19937 engine(20240611);
    auto between = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    // Blank runs draw from the same engine, so the lengths of the runs repeat as well.
    SetRandomSource([&engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); });
    const char* const tags[] = { "RT", "RQ", "RW", "SP", "VO", "??" };

    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes(between(0, 400), '\0');
        for (char& b : bytes)
            b = char(between(0, 255));
        // Some files lean on the interesting values: line feeds and overflowing sums.
        if (i % 3 == 0) {
            // At each whole-record offset there is a 1 in 4 chance of a record summing to 10, the
            // line feed's code. Otherwise there is a 1 in 6 chance (1/8 overall) of an overflowing
            // sum. Flags from -2 to 2 give both plain and enciphered records.
            for (int at = 0; at + 6 <= bytes.size(); at += 6) {
                if (between(0, 3) == 0)
                    bytes.replace(at, 6, record(qint16(between(-2, 2)), 10, 0));
                else if (between(0, 5) == 0)
                    bytes.replace(at, 6, record(qint16(between(-2, 2)), Overflow, qint16(between(1, 32767))));
            }
        }
        // Ten names are reused, so later rounds overwrite earlier files.
        const QString name = QStringLiteral("Fuzz/f%1.zem").arg(i % 10);
        writeFile(name, bytes);
        const QStringList before = allFiles();

        // A one in five draw picks a limit from 1 to 5; otherwise the limit is 0, meaning none.
        const QStringList lines = read(name, tags[i % 6], qint16(between(-1, 3) == 3 ? between(1, 5) : 0));
        // No read may give more lines than the file holds whole records.
        ASSERT_LE(lines.size(), bytes.size() / 6) << i;
        for (const QString& line : lines)
            ASSERT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) << i;
        ASSERT_EQ(readFile(name), bytes) << i;
        ASSERT_EQ(allFiles(), before) << i;
    }
}

// Any thread may decode a file's bytes: the same lines, unless a run of blanks needs the program's random generator.
TEST_F(DataFileTest, BytesDecodeAwayFromTheProgramUnlessTheyHoldARunOfBlanks)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* tag;
        bool decoded;
    };
    const Case cases[] = {
        { "enciphered lines", enciphered("RT", QString::fromUtf8("你好，Nǐ hǎo!\r\n再见\n")), "RT", true },
        { "another table", enciphered("VO", QString::fromUtf8("ni3\n你\nyou")), "VO", true },
        { "plain with an overflowing sum", plain("a") + record(1, Overflow, 1) + plain("\nb"), "RW", true },
        { "no whole record", QByteArray(5, 'x'), "RT", true },
        { "a run of blanks", plain("a") + record(0, 0, 0) + plain("b"), "RT", false },
        { "a code without an entry", plain("x") + record(-5, absentCode(), 0), "SP", false },
    };
    SetRandomSource([] { return 0.03; });
    for (const Case& c : cases) {
        // The result is empty exactly when a blank run is needed, whether from result 0 or from a
        // code with no entry, because those runs draw from the program's random source. Otherwise
        // the lines must match those that ReadDataFile gives for the same bytes and tag.
        const std::optional<Array1<QString>> lines = DecodeWithoutBlanks(c.bytes, c.tag);
        ASSERT_EQ(lines.has_value(), c.decoded) << c.name;
        if (!lines)
            continue;
        QStringList decoded;
        for (const QString& line : *lines)
            decoded.append(line);
        EXPECT_EQ(decoded, decode(c.bytes, c.tag)) << c.name;
    }
}
