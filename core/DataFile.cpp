#include "core/DataFile.h"

#include "core/Module1.h"
#include "core/SubstitutionTables.h"
#include "platform/FileFault.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Random.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace
{

constexpr int RecordSize = 6;

// The read-ahead that ReadDataFileLines takes lines from; only the program's thread sets it.
DataFilePrefetch* g_prefetch = nullptr;

void reportCorrupted(const QString& path)
{
    MsgBox(QStringLiteral("The file ") + path + QStringLiteral(" is corrupted!"), vbExclamation,
        QStringLiteral("Warning"));
}

qint16 fieldAt(const uchar* record, int offset)
{
    return qFromLittleEndian<qint16>(record + offset);
}

bool fitsInt16(int sum)
{
    return sum >= -32768 && sum <= 32767;
}

// Decodes a file's records into lines. A record that stands for a run of blanks asks
// blanks() for its length; no length from it ends the decoding with no lines.
template <class Blanks>
std::optional<Array1<QString>> decodeRecords(
    const QByteArray& bytes, const QString& tag, qint16 maxLines, Blanks blanks)
{
    Array1<QString> lines;
    const qsizetype records = bytes.size() / RecordSize;
    if (records == 0)
        return lines;

    const SubstitutionTable table = TableForTag(tag);
    const qint16 lastLine = maxLines > 0 ? maxLines : MaxCount;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QString pending;
    qint16 previousCode = 0;
    int previousResult = 0;

    for (qsizetype i = 0; i < records; ++i) {
        const uchar* record = data + i * RecordSize;
        const qint16 flag = fieldAt(record, 0);
        const int sum = int(fieldAt(record, 2)) + int(fieldAt(record, 4));
        int result;
        if (flag < 0) {
            // An enciphered sum that does not fit looks the last good code up again.
            if (fitsInt16(sum))
                previousCode = qint16(sum);
            result = table ? table(previousCode) : 0;
        } else {
            // A plain sum that does not fit repeats the previous record's result.
            result = fitsInt16(sum) ? sum : previousResult;
        }

        switch (result) {
        case 0: {
            const std::optional<int> count = blanks();
            if (!count)
                return std::nullopt;
            pending.resize(pending.size() + *count, QLatin1Char(' '));
            break;
        }
        case 10:
            lines.append(pending);
            pending.clear();
            if (lines.size() >= lastLine)
                return lines;
            break;
        case 13:
            break;
        default:
            pending.append(QChar(char16_t(result < 0 ? result + 65536 : result)));
            break;
        }
        previousResult = result;
    }

    if (!pending.isEmpty())
        lines.append(pending);
    return lines;
}

} // namespace

void ReadDataFile(const QString& path, const QString& tag, qint16 maxLines)
{
    ClearTable(FileLines, FileLineCount);
    SetTable(FileLines, FileLineCount, ReadDataFileLines(path, tag, maxLines));
}

Array1<QString> ReadDataFileLines(const QString& path, const QString& tag, qint16 maxLines)
{
    Array1<QString> lines;

    // Course files are never created: a missing file only counts as empty when its folder exists.
    const QString resolved = ResolvePath(path);
    const QFileInfo info(resolved);
    if (!info.exists() && !info.isSymLink()) {
        if (!FolderExists(info.path()))
            reportCorrupted(path);
        return lines;
    }
    if (FileFaultFor(resolved, FileAccess::Read)) {
        reportCorrupted(path);
        return lines;
    }
    if (g_prefetch != nullptr && maxLines <= 0) {
        if (std::optional<Array1<QString>> ahead = g_prefetch->take(path, tag, resolved, info))
            return std::move(*ahead);
    }
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        reportCorrupted(path);
        return lines;
    }
    const QByteArray bytes = file.readAll(); // a failed read keeps what was read
    file.close();

    return *decodeRecords(bytes, tag, maxLines, [] {
        Randomize();
        return std::optional<int>(qBound(0, int(std::floor(Rnd() * 100)), 99));
    });
}

struct DataFilePrefetch::Shared {
    enum class State { Waiting, Reading, Read, Taken };
    struct Entry {
        explicit Entry(File f)
            : file(std::move(f))
        {
        }

        File file;
        State state = State::Waiting;
        // Set once read: the file read, as it was when it was read, and its lines; no lines
        // when it could not be read or decoded here.
        QString resolved;
        qint64 size = -1;
        QDateTime modified;
        std::optional<Array1<QString>> lines;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;
    QHash<QString, std::size_t> byPath;
    std::size_t next = 0;
    bool stopping = false;

    void work();
    static void read(Entry& entry);
};

// Each worker takes the files in their order, as the program will ask for them.
void DataFilePrefetch::Shared::work()
{
    std::unique_lock lock(mutex);
    while (!stopping) {
        while (next < entries.size() && entries[next].state != State::Waiting)
            ++next;
        if (next == entries.size())
            return;
        Entry& entry = entries[next++];
        entry.state = State::Reading;
        Entry done(entry.file);
        lock.unlock();
        read(done);
        lock.lock();
        entry = std::move(done);
        entry.state = State::Read;
        changed.notify_all();
    }
}

void DataFilePrefetch::Shared::read(Entry& entry)
{
    entry.resolved = ResolvePath(entry.file.path);
    QFile file(entry.resolved);
    if (!file.open(QIODevice::ReadOnly))
        return;
    entry.size = file.size();
    entry.modified = file.fileTime(QFileDevice::FileModificationTime);
    const QByteArray bytes = file.readAll();
    if (bytes.size() != entry.size)
        return;
    // Random blanks come from the program's own generator, on its own thread.
    entry.lines = decodeRecords(bytes, entry.file.tag, 0, [] { return std::optional<int>(); });
}

DataFilePrefetch::DataFilePrefetch(const QList<File>& files)
    : m_shared(std::make_unique<Shared>())
{
    m_shared->entries.reserve(std::size_t(files.size()));
    for (const File& f : files) {
        if (m_shared->byPath.contains(f.path))
            continue;
        m_shared->byPath.insert(f.path, m_shared->entries.size());
        m_shared->entries.emplace_back(f);
    }
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
    for (unsigned i = 0; i < threads && i < m_shared->entries.size(); ++i)
        m_workers.emplace_back([shared = m_shared.get()] { shared->work(); });
    if (g_prefetch == nullptr)
        g_prefetch = this;
}

DataFilePrefetch::~DataFilePrefetch()
{
    if (g_prefetch == this)
        g_prefetch = nullptr;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    for (std::thread& worker : m_workers)
        worker.join();
}

void DataFilePrefetch::Wait()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [this] {
        return std::none_of(m_shared->entries.begin(), m_shared->entries.end(), [](const Shared::Entry& e) {
            return e.state == Shared::State::Waiting || e.state == Shared::State::Reading;
        });
    });
}

std::optional<Array1<QString>> DataFilePrefetch::take(
    const QString& path, const QString& tag, const QString& resolved, const QFileInfo& info)
{
    std::unique_lock lock(m_shared->mutex);
    const auto found = m_shared->byPath.constFind(path);
    if (found == m_shared->byPath.cend())
        return std::nullopt;
    Shared::Entry& entry = m_shared->entries[*found];
    if (entry.file.tag != tag)
        return std::nullopt;
    // Not reached yet: the caller reads it now, and no worker will.
    if (entry.state == Shared::State::Waiting) {
        entry.state = Shared::State::Taken;
        return std::nullopt;
    }
    m_shared->changed.wait(lock, [&entry] { return entry.state != Shared::State::Reading; });
    if (entry.state != Shared::State::Read)
        return std::nullopt;
    entry.state = Shared::State::Taken;
    std::optional<Array1<QString>> lines = std::move(entry.lines);
    entry.lines.reset();
    if (!lines || entry.resolved != resolved || entry.size != info.size() || entry.modified != info.lastModified())
        return std::nullopt;
    return lines;
}
