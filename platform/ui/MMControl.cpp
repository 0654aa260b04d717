#include "platform/ui/MMControl.h"

#include "platform/ui/Handlers.h"
#include "platform/ui/MediaBackend.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <utility>

namespace
{

// Names a file that cannot be played, once for the run: a sound asked for again and
// again (a drill word, a walk's syllable) names it only the first time.
void reportUnplayable(const QString& fileName, int error)
{
    static QSet<QString> reported;
    if (reported.contains(fileName))
        return;
    reported.insert(fileName);
    if (error == mmErrorFileNotFound)
        qWarning().noquote() << "Sound: missing recording" << fileName;
    else
        qWarning().noquote() << "Sound: cannot read recording" << fileName;
}

} // namespace

MMControl::MMControl(QObject* parent, const char* name)
    : QObject(parent)
    , m_backend(CreateMediaBackend(*this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    m_backend->Ended = [this](quint64 token, int code) { playEnded(token, code); };
}

MMControl::~MMControl()
{
    if (m_playing)
        m_backend->stop();
    m_backend->close();
}

// Every command uses up Notify, clears Error, is shown to the backend and starts a new
// generation; returns whether it asked for a report.
bool MMControl::beginCommand(const char* name)
{
    const bool notify = std::exchange(m_notify, false);
    m_error = mmErrorNone;
    m_backend->commandIssued({ QString::fromLatin1(name), m_fileName, m_deviceType, notify, m_from, m_to });
    ++m_generation;
    return notify;
}

void MMControl::Open()
{
    const bool notify = beginCommand("Open");
    openFile();
    report(notify, m_open ? mciSuccessful : mciFailure);
}

void MMControl::Play()
{
    const bool notify = beginCommand("Play");
    startPlay();
    if (m_error != mmErrorNone)
        report(notify, mciFailure);
    else if (m_playing)
        m_playReport = notify ? std::optional<quint64>(m_generation) : std::nullopt;
    else
        report(notify, mciSuccessful); // a play of no length has ended already
}

void MMControl::Prev()
{
    const bool notify = beginCommand("Prev");
    interruptPlay(mciAborted);
    m_position = 0;
    report(notify, mciSuccessful);
}

void MMControl::Stop()
{
    const bool notify = beginCommand("Stop");
    interruptPlay(mciAborted);
    report(notify, mciSuccessful);
}

void MMControl::Close()
{
    const bool notify = beginCommand("Close");
    closeFile();
    report(notify, mciSuccessful);
}

void MMControl::setUp(const QString& deviceType)
{
    m_notify = false;
    m_deviceType = deviceType;
}

// Cuts off any play and forgets the open file, its position and From/To.
void MMControl::closeFile()
{
    interruptPlay(mciAborted);
    if (m_open)
        m_backend->close();
    m_open = false;
    m_length = 0;
    m_position = 0;
    m_from.reset();
    m_to.reset();
}

void MMControl::openFile()
{
    closeFile();

    qint32 length = 0;
    int error = mmErrorNone;
    if (m_fileName.isEmpty()) {
        m_error = mmErrorFileNotFound;
        return;
    }
    if (!m_backend->open(m_fileName, length, error)) {
        m_error = error != mmErrorNone ? error : mmErrorCannotDecode;
        reportUnplayable(m_fileName, m_error);
        return;
    }
    m_open = true;
    m_length = qMax(length, 0);
}

// Starts the play; leaves m_error set when it cannot start. A play of no length ends
// at once, without reaching the backend.
void MMControl::startPlay()
{
    const std::optional<qint32> from = std::exchange(m_from, std::nullopt);
    const std::optional<qint32> to = std::exchange(m_to, std::nullopt);
    if (!m_open) {
        m_error = mmErrorNotOpen;
        return;
    }
    const qint32 start = from.value_or(m_playing ? m_backend->position() : m_position);
    const qint32 end = to.value_or(m_length);
    if (start < 0 || end > m_length || start > end) {
        m_error = mmErrorOutOfRange;
        return;
    }
    interruptPlay(mciSuperseded);
    m_position = start;
    if (start == end)
        return;
    m_playing = true;
    m_playToken = m_generation;
    m_playTo = end;
    m_backend->play(start, end, m_playToken);
}

// Ends the running play before its end; a play that asked for a report gets code.
void MMControl::interruptPlay(int code)
{
    if (!m_playing)
        return;
    m_position = m_backend->position();
    m_backend->stop();
    m_playing = false;
    if (m_playReport)
        queueCompletion(code, *std::exchange(m_playReport, std::nullopt));
}

void MMControl::report(bool notify, int code)
{
    if (notify)
        queueCompletion(code, m_generation);
}

void MMControl::playEnded(quint64 token, int code)
{
    if (!m_playing || token != m_playToken)
        return;
    m_playing = false;
    m_position = code == mciSuccessful ? m_playTo : m_backend->position();
    if (m_playReport)
        queueCompletion(code, *std::exchange(m_playReport, std::nullopt));
}

void MMControl::queueCompletion(int code, quint64 generation)
{
    m_completions.append({ code, generation });
    if (m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_deliveryPosted = false;
            deliverCompletions();
        },
        Qt::QueuedConnection);
}

void MMControl::deliverCompletions()
{
    // Completions queued by the handlers themselves wait for the next turn of the loop.
    QList<Completion> due = std::exchange(m_completions, {});
    QPointer<MMControl> alive(this);
    for (qsizetype i = 0; i < due.size(); ++i) {
        const Completion c = due[i];
        if (PlayOver(c.code) && c.generation != m_generation)
            continue;
        if (!Done)
            continue;
        const auto done = Done; // the handler may replace Done or unload the window that owns this control
        RunHandler(this, "Done", [&] { done(c.code); });
        if (!alive)
            return;
    }
}

qint32 MMControl::Position() const
{
    return m_playing ? m_backend->position() : m_position;
}

int MMControl::Mode() const
{
    if (!m_open)
        return mciModeNotOpen;
    return m_playing ? mciModePlay : mciModeStop;
}
