#pragma once

#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct FakePlayerState;

// While it lives, every media control created gets a fake backend: no file is read and
// no sound is heard, every command is recorded, and a play lasts until the test ends
// it. The control's own rules (Notify used up by one command, stale successes dropped,
// modes) still apply, so window tests exercise them.
class FakePlayer
{
public:
    struct Entry {
        const MMControl* control;
        MMCommandRecord record;
    };

    FakePlayer();
    ~FakePlayer();
    FakePlayer(const FakePlayer&) = delete;
    FakePlayer& operator=(const FakePlayer&) = delete;

    // The commands one control received, in order (kept after the control is gone).
    QList<MMCommandRecord> commands(const MMControl* control) const;
    QStringList commandNames(const MMControl* control) const;
    // Every command of every control, in order.
    QList<Entry> allCommands() const;
    void clearCommands();

    // Ends the play running on control: code 1 as at its end or its To (Done(1) when
    // it asked for a report), another code as a failure. The completions are delivered
    // before it returns, or left to the event loop with deliverNow false. False when
    // nothing was playing.
    bool finish(MMControl* control, int code = mciSuccessful, bool deliverNow = true);
    // The same for the control whose play started last.
    bool finish(int code = mciSuccessful);
    // Delivers the completions waiting on every control now (those of Stop, Close...).
    void deliver();

    bool isPlaying(const MMControl* control) const;
    int mode(const MMControl* control) const { return control->Mode(); }
    // The range of the running or last play, in ms.
    qint32 playFrom(const MMControl* control) const;
    qint32 playTo(const MMControl* control) const;
    // Moves the running play to ms (what Position reports).
    void setPosition(const MMControl* control, qint32 ms);

    // The Length a file reports once opened ("\" and "/" alike); others report the default.
    void setLength(const QString& fileName, qint32 ms);
    void setDefaultLength(qint32 ms);
    // Opening this file fails as for a missing file.
    void setMissing(const QString& fileName);

    // The control whose play started last (nullptr when none or gone).
    MMControl* lastStarted() const;
    // The live controls, in creation order.
    QList<MMControl*> controls() const;

private:
    std::shared_ptr<FakePlayerState> m_state;
    MediaBackendFactory m_previous;
};
