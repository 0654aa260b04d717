#pragma once

// The media control the windows play their sounds on: a file is opened whole, played
// asynchronously from a position or between From and To, and a play that was asked to
// report (Notify) raises Done from the event loop when it has ended.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class MediaBackend;

// Mode codes.
enum MMModeCode : int {
    mciModeNotOpen = 524,
    mciModeStop = 525,
    mciModePlay = 526,
    mciModeRecord = 527,
    mciModeSeek = 528,
    mciModePause = 529,
    mciModeReady = 530,
};

// Notify codes passed to Done.
enum MMNotifyCode : int {
    mciSuccessful = 1,
    mciSuperseded = 2,
    mciAborted = 4,
    mciFailure = 8,
};

// Values of Error (0 after a command that worked).
enum MMErrorCode : int {
    mmErrorNone = 0,
    mmErrorFileNotFound = 1, // Open: no such file
    mmErrorCannotDecode = 2, // Open: not a sound this control can read
    mmErrorNotOpen = 3, // Play on a control with no file open
    mmErrorOutOfRange = 4, // Play: From/To outside the sound or From after To
};

// True when a play is over by itself: heard to its end, or never heard because its file
// is missing or cannot be read. A superseded or aborted play was cut off by a newer
// command, whose own report follows.
inline bool PlayOver(int notifyCode)
{
    return notifyCode == mciSuccessful || notifyCode == mciFailure;
}

class MMControl : public QObject
{
public:
    // The name ("MMControl1") names its Done handler in an error report.
    explicit MMControl(QObject* parent = nullptr, const char* name = nullptr);
    ~MMControl() override;

    // Raised from the event loop for a command sent with Notify on: a play reports
    // when it has ended (mciSuccessful at its end or its To, mciSuperseded when a new
    // Play replaced it, mciAborted when Stop, Prev, Open or Close cut it off,
    // mciFailure when it could not play); another command reports at once. A success or
    // a failure is dropped when any command was sent after the one it belongs to.
    // It runs as a handler of the control (see RunHandler).
    std::function<void(int notifyCode)> Done;

    // The commands. Every command uses up Notify; only Play uses From and To.
    // Open loads FileName (closing what was open); Play plays from From, or from where the
    // sound stands, to To or the end; Prev goes back to the start; Stop halts the play and
    // keeps the position; Close forgets the file.
    void Open();
    void Play();
    void Prev();
    void Stop();
    void Close();

    // A window's set-up of its player at load: no report asked, and the device type.
    void setUp(const QString& deviceType);

    QString DeviceType() const { return m_deviceType; }
    void setDeviceType(const QString& type) { m_deviceType = type; }
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // A report of the next command only.
    bool Notify() const { return m_notify; }
    void setNotify(bool notify) { m_notify = notify; }

    // Start and end of the next Play, in ms; 0 when not set.
    qint32 From() const { return m_from.value_or(0); }
    void setFrom(qint32 ms) { m_from = ms; }
    qint32 To() const { return m_to.value_or(0); }
    void setTo(qint32 ms) { m_to = ms; }

    // Where the sound stands, in ms: moving while it plays, kept by Stop, 0 after Prev.
    qint32 Position() const;
    // Length of the open sound in ms; 0 when nothing is open.
    qint32 Length() const { return m_open ? m_length : 0; }
    int Mode() const;
    int Error() const { return m_error; }

    // Runs Done for the completions waiting now. The event loop calls it; the test
    // fake calls it to deliver a finished play at once.
    void deliverCompletions();

private:
    struct Completion {
        int code;
        quint64 generation;
    };

    bool beginCommand(const char* name);
    void closeFile();
    void openFile();
    void startPlay();
    void interruptPlay(int code);
    void report(bool notify, int code);
    void queueCompletion(int code, quint64 generation);
    void playEnded(quint64 token, int code);

    std::unique_ptr<MediaBackend> m_backend;

    QString m_deviceType;
    QString m_fileName;
    bool m_notify = false;
    std::optional<qint32> m_from;
    std::optional<qint32> m_to;

    bool m_open = false;
    qint32 m_length = 0;
    qint32 m_position = 0;
    int m_error = mmErrorNone;

    // Every command starts a new generation; a success counts only in its own.
    quint64 m_generation = 0;
    bool m_playing = false;
    quint64 m_playToken = 0;
    qint32 m_playTo = 0;
    std::optional<quint64> m_playReport; // generation of the running play when it asked for a report

    QList<Completion> m_completions;
    bool m_deliveryPosted = false;
};
