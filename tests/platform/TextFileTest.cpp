// The program's own text files are read line by line as UTF-8 (GBK when they are not UTF-8) and written whole,
// atomically, as UTF-8.
#include "platform/base/TextFile.h"

#include "platform/base/FileFault.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TextFile, EveryLineIsOneItemWhateverItsEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    const struct {
        QByteArray bytes;
        QStringList lines;
    } rows[] = {
        { "12.5\r\n-3\r\n", { "12.5", "-3" } },
        { "12.5\n-3\n", { "12.5", "-3" } },
        { "12.5\r\n-3", { "12.5", "-3" } },
        { "\r\n", { "" } },
        { "a\r\n\r\nb\r\n", { "a", "", "b" } },
        { "", {} },
        { "\xEF\xBB\xBF"
          "7\r\n",
            { "7" } },
        { "\xE4\xB8\x80\r\n", { QStringLiteral("一") } },
        // Not UTF-8: read as GBK.
        { "\xD2\xBB\xB6\xFE\r\n", { QStringLiteral("一二") } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.toStdString());
        write(path, row.bytes);
        EXPECT_EQ(ReadTextLines(path), row.lines);
    }
    EXPECT_TRUE(ReadTextLines(dir.filePath(QStringLiteral("missing.txt"))).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.txt"))));
}

TEST(TextFile, WritingReplacesTheFileWholeOrLeavesItAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    write(path, "old\r\nlonger old text\r\n");
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("一\r\n2\r\n")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xE4\xB8\x80\r\n2\r\n"));
    f.close();

    // A folder that is a file cannot hold the temporary file: the write fails and nothing is left behind.
    write(dir.filePath(QStringLiteral("Numbers")), "not a folder");
    EXPECT_FALSE(WriteTextFile(dir.filePath(QStringLiteral("Numbers/cardinal.txt")), QStringLiteral("1\r\n")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(TextFile, AFileThatCannotBeOpenedReadsAsNoLinesAndIsNotOverwritten)
{
    // The opens fail as they do for a read-only or unreadable file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    write(path, "old\r\n");
    for (const FileAccess access : { FileAccess::Read, FileAccess::Write }) {
        SetFileFault([path, access](const QString& at, FileAccess tried) { return at == path && tried == access; });
        if (access == FileAccess::Read) {
            EXPECT_TRUE(ReadTextLines(path).isEmpty());
        } else {
            EXPECT_EQ(ReadTextLines(path), QStringList { QStringLiteral("old") });
            EXPECT_FALSE(WriteTextFile(path, QStringLiteral("new\r\n")));
        }
    }
    SetFileFault({});
    EXPECT_EQ(ReadTextLines(path), QStringList { QStringLiteral("old") });
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("list.txt") });
}
