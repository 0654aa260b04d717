// A save that fails at any point (opening, a full disk, the rename refused, the program killed between the
// write and the rename) leaves the old file whole and readable, and no temporary file behind it.
#include "platform/base/AtomicWrite.h"
#include "platform/base/FileFault.h"
#include "platform/base/RecordFile.h"
#include "platform/base/TextFile.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace
{

const QByteArray OldBytes("\x05\x00\x02\x00old tail \xE4\xBD\xA0\r\n", 18);

struct Writer {
    const char* name; // as the child program takes it
    std::function<bool(const QString& path)> write;
    QByteArray written; // the file once the write went through
};

const std::vector<Writer>& writers()
{
    static const std::vector<Writer> list = {
        { "record",
            [](const QString& path) {
                return WriteRecordFields(path, { 12, 4, 7 });
            },
            QByteArray("\x0C\x00\x04\x00\x07\x00", 6) + OldBytes.mid(6) },
        { "text", [](const QString& path) { return WriteTextFile(path, QStringLiteral("new 你好\r\n")); },
            QStringLiteral("new 你好\r\n").toUtf8() },
    };
    return list;
}

class AtomicWriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Study.zem"));
        restore();
    }
    void TearDown() override { SetFileFault({}); }

    void restore()
    {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(OldBytes);
    }
    QByteArray bytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // What a running program has written to the file's temporary stand-in: a file beside it, or one with no name
    // yet (where the system has them), seen through the program's open files.
    QByteArray pendingBytes(qint64 pid) const
    {
        for (const QString& name : files())
            if (name != QStringLiteral("Study.zem"))
                return bytes(m_dir.filePath(name));
        const QDir open(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString& fd : open.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = QFile::symLinkTarget(open.filePath(fd));
            if (target.startsWith(m_dir.path() + QLatin1Char('/')) && target != m_path)
                return bytes(open.filePath(fd));
        }
        return {};
    }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(AtomicWriteTest, AFaultAtAnyStepKeepsTheOldFileWhole)
{
    for (const Writer& writer : writers()) {
        for (const FileAccess fault : { FileAccess::Write, FileAccess::Store, FileAccess::Replace }) {
            SCOPED_TRACE(std::string(writer.name) + " fault " + std::to_string(int(fault)));
            SetFileFault(
                [this, fault](const QString& at, FileAccess access) { return at == m_path && access == fault; });
            EXPECT_FALSE(writer.write(m_path));
            EXPECT_EQ(bytes(m_path), OldBytes);
            EXPECT_EQ(files(), QStringList { QStringLiteral("Study.zem") });
        }
        // Without a fault the same write goes through.
        SetFileFault({});
        EXPECT_TRUE(writer.write(m_path));
        EXPECT_EQ(bytes(m_path), writer.written);
        restore();
    }
}

TEST_F(AtomicWriteTest, AFullDiskWritesPartOfTheBytesAndReportsFailure)
{
    // The bytes that did reach the disk are in the temporary file, which is removed.
    const QString other = m_dir.filePath(QStringLiteral("other.txt"));
    SetFileFault([other](const QString& at, FileAccess access) { return at == other && access == FileAccess::Store; });
    EXPECT_FALSE(WriteFileAtomically(other, QByteArray(4096, 'x')));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(files(), QStringList { QStringLiteral("Study.zem") });
}

TEST_F(AtomicWriteTest, AProgramKilledBetweenTheWriteAndTheRenameLeavesTheOldFile)
{
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        QProcess child;
        child.start(QStringLiteral(ATOMIC_WRITE_CHILD_PATH), { QString::fromLatin1(writer.name), m_path });
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (!out.contains("written\n") && child.state() == QProcess::Running && waited.elapsed() < 30000) {
            child.waitForReadyRead(200);
            out += child.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("written\n")) << child.readAllStandardError().toStdString();

        // The new bytes are on disk beside the old file, which is as it was.
        EXPECT_EQ(pendingBytes(child.processId()), writer.written);
        EXPECT_EQ(bytes(m_path), OldBytes);

        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(bytes(m_path), OldBytes);
        EXPECT_EQ(ReadRecordFields(m_path, 2), (QList<qint16> { 5, 2 }));

        // Whatever the killed program left does not stand in the way of the next save.
        EXPECT_TRUE(writer.write(m_path));
        EXPECT_EQ(bytes(m_path), writer.written);
        for (const QString& name : files())
            if (name != QStringLiteral("Study.zem"))
                QFile::remove(m_dir.filePath(name));
        restore();
    }
}

} // namespace
