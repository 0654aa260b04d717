#include "tests/fuzz/FuzzSupport.h"

#include "core/Module1.h"
#include "platform/base/Random.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#ifndef TESSALY_FUZZ_REPLAY
// The leaks the sanitized tests leave to the libraries are left by the fuzz targets too.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TESSALY_SANITIZERS_DIR "/lsan.supp:print_suppressions=0";
}
#endif

void SetUpFuzzing()
{
    // In memory where the system offers it: the targets write files for every input, and a disk shared with
    // other work can stall a write or a sync for longer than the fuzzer's limit of a second.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? QStringLiteral("/dev/shm/tessaly-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/tessaly-fuzz-XXXXXX"));
    if (!folder.isValid())
        FuzzFailure("no temporary folder");
    AppFolder = folder.path() + QLatin1Char('/');
    SetRandomSource([] { return 0.5; });
}

QString PlaceInput(const QString& relative, const uint8_t* data, size_t size)
{
    const QString path = AppFolder + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        FuzzFailure("the input could not be placed");
    return path;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void FuzzFailure(const char* what)
{
#ifdef TESSALY_FUZZ_REPLAY
    // The replay test reports the input and goes on with the next.
    throw FuzzFinding(what);
#else
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
#endif
}
