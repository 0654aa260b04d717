// The loading window's welcome phrase is spoken syllable by syllable on the backdrop's player, each tone shown, to the
// end of the queue.
#include "support/ShellFixture.h"
#include "support/ToneFiles.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/MediaBackend.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/LoadData.h"
#include "support/Timers.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <sndfile.h>
#include <vector>

namespace
{

struct Syllable {
    const char* file; // under "Phonetic Symbols/"
    const char* caption;
};

// "huan1 ying2 shi3 yong4" and the product's name "tai4 sha1 li4".
const Syllable welcome[] = {
    { "H/huan1.wav", "The 1st tone" },
    { "Y/ying2.wav", "The 2nd tone" },
    { "S/shi3.wav", "The 3rd tone" },
    { "Y/yong4.wav", "The 4th tone" },
    { "T/tai4.wav", "The 4th tone" },
    { "S/sha1.wav", "The 1st tone" },
    { "L/li4.wav", "The 4th tone" },
};

class WelcomePhraseTest : public ShellFixture
{
protected:
    void TearDown() override
    {
        ResetCompletionSteps();
        ShellFixture::TearDown();
    }

    // The backdrop as the start-up window loads it, without its start-up step.
    Background& backdrop()
    {
        Background& b = Windows::Load<Background>();
        b.Timer1.setEnabled(false);
        b.Common01(0, false);
        return b;
    }

    // The loading window's step, over a course with titles only.
    void runLoadingWindow()
    {
        writeDataFile(QStringLiteral("Lessons/Title.zem"), { QStringLiteral("Greetings") }, QStringLiteral("RT"));
        EXPECT_TRUE(FireTimer(Windows::Load<LoadData>().Timer1));
        ASSERT_EQ(Windows::Loaded<LoadData>(), nullptr);
    }

    QString syllable(const char* file) const
    {
        return AppFolder + QStringLiteral("Phonetic Symbols/") + QString::fromLatin1(file);
    }
};

TEST_F(WelcomePhraseTest, EachSyllableEndingStartsTheNextUntilThePlayerCloses)
{
    Background& b = backdrop();
    runLoadingWindow();

    for (const Syllable& s : welcome) {
        SCOPED_TRACE(s.file);
        const QList<MMCommandRecord> records = player.commands(&b.MMControl1);
        ASSERT_GE(records.size(), 3);
        EXPECT_EQ(records[records.size() - 2].command, QStringLiteral("Open"));
        EXPECT_EQ(records[records.size() - 2].fileName, syllable(s.file));
        EXPECT_EQ(records.last().command, QStringLiteral("Play"));
        EXPECT_TRUE(records.last().notify);
        EXPECT_EQ(b.Label4.Caption(), QString::fromLatin1(s.caption));
        EXPECT_TRUE(b.Label4.Visible());
        ASSERT_TRUE(player.finish(&b.MMControl1));
    }
    EXPECT_EQ(player.commandNames(&b.MMControl1).last(), QStringLiteral("Close"));
    EXPECT_EQ(b.MMControl1.Mode(), mciModeNotOpen);
    EXPECT_EQ(PlayQueuePos, 7);
}

TEST_F(WelcomePhraseTest, TheNeutralToneShowsLightAndOtherDigitsTheFourthTone)
{
    Background& b = backdrop();
    struct Case {
        const char* s;
        const char* file;
        const char* caption;
        float top;
    };
    const float height = float(b.Height());
    const Case cases[] = {
        { "ma0", "M/ma1.wav", "Light tone", height - float(b.Label4.Height()) - 260 },
        { "ma5", "M/ma5.wav", "The 4th tone", -345 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        QueueSyllables(QString::fromLatin1(c.s));
        EXPECT_EQ(b.MMControl1.FileName(), syllable(c.file));
        EXPECT_EQ(b.Label4.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(b.DotLeft(), -345);
        EXPECT_EQ(b.DotTop(), c.top);
    }
}

TEST_F(WelcomePhraseTest, RecordedSyllablesPlayThroughOnTheSilentOutput)
{
    // The real media control for the backdrop, keeping time without a sound device.
    SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));
    for (const Syllable& s : welcome)
        ASSERT_TRUE(WriteWave(syllable(s.file), 40));
    Background& b = backdrop();
    QStringList captions;
    const auto dispatch = b.MMControl1.Done;
    QList<int> codes;
    b.MMControl1.Done = [&](int code) {
        codes.append(code);
        captions.append(b.Label4.Caption());
        dispatch(code);
    };

    runLoadingWindow();
    EXPECT_EQ(b.MMControl1.Mode(), mciModePlay);
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.MMControl1.Mode() == mciModeNotOpen; }, 5000));
    EXPECT_EQ(codes, QList<int>(7, mciSuccessful));
    QStringList expected;
    for (const Syllable& s : welcome)
        expected.append(QString::fromLatin1(s.caption));
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(PlayQueuePos, 7);
}

} // namespace
