#include "support/FakePlayer.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace
{

QString key(const QString& fileName)
{
    QString k = fileName;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return k;
}

class FakeBackend;

} // namespace

struct FakePlayerState {
    struct Channel {
        MMControl* control = nullptr;
        FakeBackend* backend = nullptr; // null once the control is gone
        bool playing = false;
        qint32 from = 0;
        qint32 to = 0;
        qint32 position = 0;
        quint64 token = 0;
        QList<MMCommandRecord> commands;
    };

    Channel* find(const MMControl* control)
    {
        Channel* gone = nullptr;
        for (auto it = channels.rbegin(); it != channels.rend(); ++it) {
            if ((*it)->control != control)
                continue;
            if ((*it)->backend)
                return it->get();
            if (!gone)
                gone = it->get();
        }
        return gone;
    }

    std::vector<std::unique_ptr<Channel>> channels;
    QList<FakePlayer::Entry> log;
    QHash<QString, qint32> lengths;
    QSet<QString> missing;
    qint32 defaultLength = 1000;
    Channel* lastStarted = nullptr;
};

namespace
{

class FakeBackend : public MediaBackend
{
public:
    FakeBackend(std::shared_ptr<FakePlayerState> state, MMControl& control)
        : m_state(std::move(state))
    {
        auto channel = std::make_unique<FakePlayerState::Channel>();
        channel->control = &control;
        channel->backend = this;
        m_channel = channel.get();
        m_state->channels.push_back(std::move(channel));
    }

    ~FakeBackend() override
    {
        m_channel->backend = nullptr;
        m_channel->playing = false;
        if (m_state->lastStarted == m_channel)
            m_state->lastStarted = nullptr;
    }

    bool open(const QString& fileName, qint32& lengthMs, int& error) override
    {
        const QString k = key(fileName);
        if (m_state->missing.contains(k)) {
            error = mmErrorFileNotFound;
            return false;
        }
        lengthMs = m_state->lengths.value(k, m_state->defaultLength);
        return true;
    }

    void close() override { m_channel->playing = false; }

    void play(qint32 fromMs, qint32 toMs, quint64 token) override
    {
        m_channel->playing = true;
        m_channel->from = fromMs;
        m_channel->to = toMs;
        m_channel->position = fromMs;
        m_channel->token = token;
        m_state->lastStarted = m_channel;
    }

    void stop() override { m_channel->playing = false; }

    qint32 position() const override { return m_channel->position; }

    void commandIssued(const MMCommandRecord& record) override
    {
        m_channel->commands.append(record);
        m_state->log.append({ m_channel->control, record });
    }

private:
    std::shared_ptr<FakePlayerState> m_state;
    FakePlayerState::Channel* m_channel;
};

} // namespace

FakePlayer::FakePlayer()
    : m_state(std::make_shared<FakePlayerState>())
    , m_previous(CurrentMediaBackendFactory())
{
    auto state = m_state;
    SetMediaBackendFactory([state](MMControl& control) -> std::unique_ptr<MediaBackend> {
        return std::make_unique<FakeBackend>(state, control);
    });
}

FakePlayer::~FakePlayer()
{
    SetMediaBackendFactory(m_previous);
}

QList<MMCommandRecord> FakePlayer::commands(const MMControl* control) const
{
    const auto* channel = m_state->find(control);
    return channel ? channel->commands : QList<MMCommandRecord>();
}

QStringList FakePlayer::commandNames(const MMControl* control) const
{
    QStringList names;
    for (const auto& record : commands(control))
        names.append(record.command);
    return names;
}

QList<FakePlayer::Entry> FakePlayer::allCommands() const
{
    return m_state->log;
}

void FakePlayer::clearCommands()
{
    m_state->log.clear();
    for (auto& channel : m_state->channels)
        channel->commands.clear();
}

bool FakePlayer::finish(MMControl* control, int code, bool deliverNow)
{
    auto* channel = m_state->find(control);
    if (!channel || !channel->backend || !channel->playing)
        return false;
    channel->playing = false;
    if (code == mciSuccessful)
        channel->position = channel->to;
    if (channel->backend->Ended)
        channel->backend->Ended(channel->token, code);
    if (deliverNow)
        control->deliverCompletions();
    return true;
}

bool FakePlayer::finish(int code)
{
    MMControl* control = lastStarted();
    return control && finish(control, code);
}

void FakePlayer::deliver()
{
    for (MMControl* control : controls())
        control->deliverCompletions();
}

bool FakePlayer::isPlaying(const MMControl* control) const
{
    const auto* channel = m_state->find(control);
    return channel && channel->backend && channel->playing;
}

qint32 FakePlayer::playFrom(const MMControl* control) const
{
    const auto* channel = m_state->find(control);
    return channel ? channel->from : 0;
}

qint32 FakePlayer::playTo(const MMControl* control) const
{
    const auto* channel = m_state->find(control);
    return channel ? channel->to : 0;
}

void FakePlayer::setPosition(const MMControl* control, qint32 ms)
{
    if (auto* channel = m_state->find(control))
        channel->position = ms;
}

void FakePlayer::setLength(const QString& fileName, qint32 ms)
{
    m_state->lengths.insert(key(fileName), ms);
}

void FakePlayer::setDefaultLength(qint32 ms)
{
    m_state->defaultLength = ms;
}

void FakePlayer::setMissing(const QString& fileName)
{
    m_state->missing.insert(key(fileName));
}

MMControl* FakePlayer::lastStarted() const
{
    return m_state->lastStarted && m_state->lastStarted->backend ? m_state->lastStarted->control : nullptr;
}

QList<MMControl*> FakePlayer::controls() const
{
    QList<MMControl*> live;
    for (const auto& channel : m_state->channels)
        if (channel->backend)
            live.append(channel->control);
    return live;
}
