// A damaged or foreign sound file is refused or decoded, never a crash: random bytes,
// and real WAV and MP3 files cut short or overwritten in places.
#include "support/ToneFiles.h"

#include "platform/ui/SoundFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sndfile.h>

namespace
{

// An ASSERT in a void helper returns only from the helper; the caller goes on and decodes whatever
// is on disk.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Decodes and checks that what comes back is self-consistent.
void expectDecodesSafely(const QString& path)
{
    int error = 0;
    const auto sound = DecodeSoundFile(path, &error);
    // Two outcomes pass: no sound with a nonzero error, or a sound with positive channels and
    // rate, PCM made of whole frames and a length not below zero.
    if (!sound) {
        EXPECT_NE(error, 0);
        return;
    }
    EXPECT_GT(sound->channels, 0);
    EXPECT_GT(sound->sampleRate, 0);
    EXPECT_EQ(sound->pcm.size() % sound->bytesPerFrame(), 0);
    EXPECT_GE(sound->lengthMs(), 0);
}

} // namespace

TEST(SoundFileFuzz, RandomBytesNeverCrashTheDecoder)
{
    QTemporaryDir dir;
    // A fixed seed gives the same files on every run, so a failure can be repeated. Sizes run from
    // 0 to 4095 bytes, so empty files are included.
    std::mt19937 random(20261214);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(int(random() % 4096), '\0');
        for (char& b : bytes)
            b = char(random());
        // Some with a plausible header, so the decoder gets past its first check.
        if (i % 3 == 1 && bytes.size() >= 12)
            bytes.replace(0, 12, QByteArray("RIFF\x24\x08\x00\x00WAVE", 12));
        if (i % 3 == 2 && bytes.size() >= 3)
            bytes.replace(0, 3, QByteArray("ID3", 3));
        // The extension follows i % 2 and the header i % 3, so each header meets each extension.
        const QString path = dir.filePath(QStringLiteral("random%1.%2").arg(i).arg(i % 2 ? "wav" : "mp3"));
        writeBytes(path, bytes);
        SCOPED_TRACE(path.toStdString());
        expectDecodesSafely(path);
    }
}

TEST(SoundFileFuzz, DamagedRealFilesNeverCrashTheDecoder)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        int format;
    } kinds[] = {
        { "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16 },
        { "tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III },
    };
    std::mt19937 random(7);
    for (const auto& kind : kinds) {
        const QString original = dir.filePath(QString::fromLatin1(kind.name));
        // A kind whose tone cannot be written is skipped rather than failed.
        if (!WriteTone(original, kind.format, 8000, 1, 4000))
            continue;
        const QByteArray good = readBytes(original);
        for (int i = 0; i < 100; ++i) {
            QByteArray bytes = good;
            // Even rounds cut the file to a random shorter length, possibly zero; odd rounds
            // overwrite eight random bytes, possibly the same one twice.
            if (i % 2 == 0) {
                bytes.truncate(int(random() % bytes.size()));
            } else {
                for (int k = 0; k < 8; ++k)
                    bytes[int(random() % bytes.size())] = char(random());
            }
            const QString path
                = dir.filePath(QStringLiteral("damaged%1-%2").arg(i).arg(QString::fromLatin1(kind.name)));
            writeBytes(path, bytes);
            SCOPED_TRACE(path.toStdString());
            expectDecodesSafely(path);
        }
    }
}
