// coursemaker: writes and checks the enciphered course files.
//   coursemaker encode --tag TAG IN.txt OUT.zem   UTF-8 text to a course file
//   coursemaker decode --tag TAG IN.zem           the file's lines, as the program reads them
//   coursemaker strokes DATA_DIR OUT_DIR          the writing tool's stroke files 1.zem to 200.zem from the
//                                                 stroke medians in DATA_DIR/<character>.json
//   coursemaker layout                            where the course's files lie, as JSON patterns (see
//                                                 CourseLayoutPatterns), for the sample maker
#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/SubstitutionTables.h"
#include "core/ui/DataFile.h"
#include "course/maker/DataFileEncoder.h"
#include "course/maker/StrokeFileEncoder.h"
#include "platform/base/Paths.h"
#include "platform/ui/MsgBox.h"
#include "tools/StrokeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstdio>

namespace
{

const char* const Usage = "usage: coursemaker encode --tag TAG IN.txt OUT.zem | coursemaker decode --tag TAG IN.zem"
                          " | coursemaker strokes DATA_DIR OUT_DIR | coursemaker layout";

int fail(const QString& message)
{
    std::fprintf(stderr, "coursemaker: %s\n", message.toUtf8().constData());
    return 1;
}

// The same text and tag give the same splits, so course builds are reproducible.
quint32 seedFor(const QByteArray& bytes, const QString& tag)
{
    quint32 hash = 2166136261u;
    for (const char c : tag.toUtf8() + bytes) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

int encode(const QString& tag, const QString& inPath, const QString& outPath)
{
    QFile in(ResolvePath(inPath));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(inPath, in.errorString()));
    QByteArray bytes = in.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return fail(QStringLiteral("%1 is not UTF-8 text").arg(inPath));
    // A record of code 0 reads back as a run of blanks, so U+0000 cannot be stored.
    if (text.contains(QChar(u'\0')))
        return fail(QStringLiteral("%1 holds a NUL character, which a course file cannot hold").arg(inPath));

    MakerRandom random(seedFor(bytes, tag));
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    out.write(EncodeDataFile(text, tag, random));
    if (!out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    return 0;
}

int decode(const QString& tag, const QString& inPath)
{
    // The reader reads a missing file as empty; here it is an error.
    if (!QFileInfo(ResolvePath(inPath)).isFile())
        return fail(QStringLiteral("cannot read %1: no such file").arg(inPath));
    QString boxText;
    SetMsgBoxResponder([&boxText](const QString& text, int, const QString&) {
        boxText = text;
        return int(vbOK);
    });
    ReadDataFile(inPath, tag, 0);
    SetMsgBoxResponder({});
    if (!boxText.isEmpty())
        return fail(boxText);

    QByteArray out;
    for (const QString& line : FileLines)
        out += line.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail(QStringLiteral("cannot write the output"));
}

// Every character of the writing tool must have its data: a missing one fails the whole run.
int strokes(const QString& dataDir, const QString& outDir)
{
    if (!QDir().mkpath(outDir))
        return fail(QStringLiteral("cannot make the folder %1").arg(outDir));
    const QString characters = SampleCharacters();
    for (int n = 1; n <= characters.size(); ++n) {
        const QString character = characters.at(n - 1);
        const QString inPath = QDir(dataDir).filePath(character + QStringLiteral(".json"));
        QFile in(inPath);
        if (!in.open(QIODevice::ReadOnly))
            return fail(
                QStringLiteral("no stroke data for %1 (file %2): %3").arg(character, StrokeFileName(n), inPath));
        QString error;
        const auto medians = ReadStrokeMedians(in.readAll(), &error);
        if (!medians)
            return fail(QStringLiteral("%1: %2").arg(inPath, error));

        MakerRandom random(seedFor(character.toUtf8(), QStringLiteral("strokes")));
        const QString outPath = QDir(outDir).filePath(StrokeFileName(n));
        QSaveFile out(outPath);
        if (!out.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
        out.write(EncodeStrokeFile(*medians, random));
        if (!out.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    }
    return 0;
}

int layout()
{
    QJsonObject patterns;
    for (const auto& [name, pattern] : CourseLayoutPatterns())
        patterns.insert(name, pattern);
    const QByteArray out = QJsonDocument(patterns).toJson(QJsonDocument::Indented);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail(QStringLiteral("cannot write the output"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QString command;
    QString tag;
    QStringList files;
    bool tagGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--tag")) {
            if (i + 1 >= args.size())
                return fail(QString::fromLatin1(Usage));
            tag = args.at(++i);
            tagGiven = true;
        } else if (command.isEmpty()) {
            command = args.at(i);
        } else {
            files.append(args.at(i));
        }
    }
    if (command == QLatin1String("layout"))
        return tagGiven || !files.isEmpty() ? fail(QString::fromLatin1(Usage)) : layout();
    if (command == QLatin1String("strokes")) {
        if (tagGiven || files.size() != 2)
            return fail(QString::fromLatin1(Usage));
        return strokes(files.at(0), files.at(1));
    }
    const bool encoding = command == QLatin1String("encode") && files.size() == 2;
    const bool decoding = command == QLatin1String("decode") && files.size() == 1;
    if (!tagGiven || (!encoding && !decoding))
        return fail(QString::fromLatin1(Usage));
    if (!IsFileTag(tag))
        return fail(QStringLiteral("unknown tag \"%1\" (RT, RQ, RW, SP or VO)").arg(tag));

    return encoding ? encode(tag, files.at(0), files.at(1)) : decode(tag, files.at(0));
}
