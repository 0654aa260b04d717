// A tool window that reads syllables aloud, closed by the window manager after some of them have been heard, ends
// the rest: no syllable follows, the shared player is closed, and the voice has stopped before the tools menu
// comes back.
#include "ToolFixture.h"

#include "core/Module1.h"
#include "platform/base/Gbk.h"
#include "tools/Chat.h"
#include "tools/SentencesSingle.h"
#include "tools/Surname.h"

#include <QEvent>
#include <QPointer>
#include <array>
#include <functional>

namespace
{

// Notes whether the shared player still played when the watched window was shown.
class ShowWatch : public QObject
{
public:
    ShowWatch(QWidget& window, std::function<bool()> playing)
        : m_playing(std::move(playing))
    {
        window.installEventFilter(this);
    }
    int shownWhilePlaying = 0;
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            ++shown;
            shownWhilePlaying += m_playing() ? 1 : 0;
        }
        return false;
    }

private:
    std::function<bool()> m_playing;
};

} // namespace

class SpeakingWindowCloseTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // The chat's tutor, and the sentence that the chat and the everyday sentences know.
        writeFile(QStringLiteral("Setting.zem"), settingsBytes({ 127, 0, 0, 2 }, 5123));
        SpokenSentences.append(
            { QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"), QStringLiteral("How are you?"), 1 });
        SpokenCount = 1;
        SpokenCategorisedCount = 1;
        SpokenLoaded = true;
    }
};

TEST_F(SpeakingWindowCloseTest, ClosedAfterSomeSyllablesTheRestIsNotSpoken)
{
    struct Case {
        const char* name;
        // Opens the window and has it read syllables aloud; the window.
        std::function<Form*()> speak;
        int syllables;
    };
    const Case cases[] = {
        { "chat, a tutor's message",
            [this] {
                tools().Command5.click();
                fakeSockets->last()->Receive(
                    ToGbk(QStringLiteral("$你好吗你好吗")), QHostAddress(QStringLiteral("127.0.0.2")), 5123);
                return Windows::Loaded<Chat>();
            },
            6 },
        { "surnames, a two-character surname",
            [] {
                tools().Command3.click();
                Surname& s = *Windows::Loaded<Surname>();
                for (int r = 0; r < s.ListView1.ItemCount(); ++r)
                    if (s.ListView1.ItemText(r, 1) == QStringLiteral("司马"))
                        s.ListView1_ItemClick(r);
                return &s;
            },
            2 },
        { "everyday sentences, a sentence clicked",
            [] {
                tools().Command2.click();
                SentencesSingle& s = *Windows::Loaded<SentencesSingle>();
                s.Combo2.setListIndex(1);
                s.ListView1.SelectItem(0);
                s.ListView1_ItemClick(0);
                return &s;
            },
            3 },
    };
    for (const Case& c : cases) {
        for (int heard = 1; heard < c.syllables; ++heard) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(heard) + " heard");
            player.clearCommands();
            const QPointer<Form> window = c.speak();
            ASSERT_TRUE(window);
            ASSERT_EQ(PlayQueueCount, c.syllables);
            for (int i = 0; i < heard; ++i)
                ASSERT_TRUE(player.finish(shared()));
            ASSERT_TRUE(player.isPlaying(shared()));
            ASSERT_EQ(spokenFiles().size(), heard + 1);

            ShowWatch menu(tools(), [&] { return player.isPlaying(shared()); });
            window->close();
            EXPECT_TRUE(window.isNull() || !window->isVisible());
            EXPECT_FALSE(player.isPlaying(shared()));
            EXPECT_EQ(shared()->Mode(), mciModeNotOpen);
            EXPECT_EQ(PlayQueueCount, 0);
            EXPECT_EQ(menu.shown, 1);
            EXPECT_EQ(menu.shownWhilePlaying, 0) << "the tools menu came back while the voice went on";
            // Nothing of the queue follows, whatever the player reports now.
            player.deliver();
            player.finish(shared());
            EXPECT_EQ(spokenFiles().size(), heard + 1);
            EXPECT_FALSE(player.isPlaying(shared()));
        }
    }
}
