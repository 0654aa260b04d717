// The magnifier shows a character with every reading of the index, speaks a lone reading at once and others on a
// click or a 400 ms rest, never over the shared player, and hides when it loses the activation.
#include "support/ShellFixture.h"

#include "support/CourseTables.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Windows.h"
#include "reading/Zoom.h"

namespace
{

class ZoomTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        AddCharacter(QStringLiteral("好"), { QStringLiteral("h.ao3"), QStringLiteral("h.ao4") });
        AddCharacter(QStringLiteral("我"), { QStringLiteral("w.o3") });
        AddCharacter(QStringLiteral("吗"), { QStringLiteral("m.a0") });
        AddCharacter(QStringLiteral("绿"), { QStringLiteral("l.v4") });
        shared = std::make_unique<MMControl>();
        SetSharedPlayer(linkOwner(), shared.get());
        SetToneDisplay(linkOwner(), [this](const QString& tone) { tones.append(tone); });
        zoom = &Windows::Load<Zoom>();
    }

    // The recordings the magnifier's own player was told to play.
    QStringList played() const
    {
        QStringList files;
        for (const MMCommandRecord& r : player.commands(&zoom->MMControl1))
            if (r.command.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0)
                files.append(r.fileName.mid(AppFolder.size()));
        return files;
    }

    QStringList captions() const
    {
        QStringList c;
        for (int j = 1; j <= zoom->ShownReadings; ++j)
            c.append(zoom->Label2(j).Caption());
        return c;
    }

    void playOnShared()
    {
        shared->setFileName(AppFolder + QStringLiteral("Sound/right.WAV"));
        shared->Open();
        shared->Play();
        ASSERT_EQ(shared->Mode(), mciModePlay);
    }

    std::unique_ptr<MMControl> shared;
    QStringList tones;
    Zoom* zoom = nullptr;
};

TEST_F(ZoomTest, EachCharacterShowsItsReadingsAndSpeaksOnlyALoneOne)
{
    struct Case {
        const char* hanzi;
        int result;
        QStringList captions;
        QStringList played;
        QStringList tones;
    };
    const Case cases[] = {
        { "好", 1, { QStringLiteral("hǎo"), QStringLiteral("hào") }, {}, {} },
        { "我", 1, { QStringLiteral("wǒ") }, { QStringLiteral("Phonetic Symbols/W/wo3.wav") },
            { QStringLiteral("3") } },
        // The neutral tone is written without a mark, plays the recording of tone 1 and shows tone 0.
        { "吗", 1, { QStringLiteral("ma") }, { QStringLiteral("Phonetic Symbols/M/ma1.wav") },
            { QStringLiteral("0") } },
        { "绿", 1, { QStringLiteral("lǜ") }, { QStringLiteral("Phonetic Symbols/L/lv4.wav") },
            { QStringLiteral("4") } },
        { "他", 2, {}, {}, {} },
    };
    for (const Case& c : cases) {
        player.clearCommands();
        tones.clear();
        EXPECT_EQ(zoom->ChaZhao(QString::fromUtf8(c.hanzi)), c.result) << c.hanzi;
        EXPECT_EQ(zoom->Label1.Caption(), QString::fromUtf8(c.hanzi));
        EXPECT_EQ(captions(), c.captions) << c.hanzi;
        EXPECT_EQ(played(), c.played) << c.hanzi;
        EXPECT_EQ(tones, c.tones) << c.hanzi;
        EXPECT_FALSE(zoom->Visible()); // the caller shows it
    }
}

TEST_F(ZoomTest, ReadingsStackAboveTheCharacterAndTheWindowFollowsThem)
{
    ASSERT_EQ(zoom->ChaZhao(QStringLiteral("好")), 1);
    EXPECT_EQ(zoom->Label2(1).Top(), 45);
    EXPECT_EQ(zoom->Label2(2).Top(), 45 + 495);
    EXPECT_EQ(zoom->Label2(2).Left(), 0);
    EXPECT_TRUE(zoom->Label2(2).Visible());
    EXPECT_EQ(zoom->Label1.Top(), 45 + 2 * 495);
    EXPECT_EQ(zoom->ScaleHeight(), 45 + 2 * 495 + 1620);
    EXPECT_EQ(zoom->ScaleWidth(), 90 + 1440 + 90);
    EXPECT_EQ(zoom->Shape1.Height(), int(zoom->ScaleHeight()));

    // A character not in the index stands alone, and the readings of the one before are gone.
    ASSERT_EQ(zoom->ChaZhao(QStringLiteral("他")), 2);
    EXPECT_EQ(zoom->ShownReadings, 0);
    EXPECT_EQ(zoom->Label1.Top(), 90);
    EXPECT_EQ(zoom->ScaleHeight(), 90 + 1620);
    EXPECT_EQ(zoom->Label2.Indices(), QList<int> { 0 }); // the template alone
}

TEST_F(ZoomTest, WhatIsNoChineseCharacterLeavesThePopupAsItWas)
{
    ASSERT_EQ(zoom->ChaZhao(QStringLiteral("好")), 1);
    for (const QString& s : { QStringLiteral("a"), QStringLiteral("7"), QStringLiteral("，"), QStringLiteral("。"),
             QStringLiteral(" "), QString() }) {
        EXPECT_EQ(zoom->ChaZhao(s), s.isEmpty() ? 2 : 0) << s.toStdString();
        if (!s.isEmpty()) {
            EXPECT_EQ(zoom->Label1.Caption(), QStringLiteral("好"));
            EXPECT_EQ(zoom->ShownReadings, 2);
        }
    }
    // A lone surrogate is no character of the index: it stands alone, silent.
    player.clearCommands();
    EXPECT_EQ(zoom->ChaZhao(QString(QChar(0xD800))), 2);
    EXPECT_TRUE(played().isEmpty());
}

TEST_F(ZoomTest, NothingIsSpokenWhileTheSharedPlayerPlays)
{
    playOnShared();
    ASSERT_EQ(zoom->ChaZhao(QStringLiteral("我")), 1);
    zoom->Label2_Click(1);
    EXPECT_TRUE(played().isEmpty());
    EXPECT_TRUE(tones.isEmpty());
}

TEST_F(ZoomTest, ARestOf400MsOnAReadingSpeaksIt)
{
    FakeClock clock;
    ASSERT_EQ(zoom->ChaZhao(QStringLiteral("好")), 1);
    EXPECT_EQ(zoom->Timer1.Interval(), 400);
    zoom->Label2_MouseMove(1, 0, 0, 10, 10);
    EXPECT_EQ(zoom->Label2(1).ForeColor(), 0xC0u);
    EXPECT_TRUE(zoom->Timer1.Enabled());
    // Moving on within the same reading changes nothing; moving to the next one restarts the wait there.
    zoom->Label2_MouseMove(1, 0, 0, 20, 10);
    zoom->Label2(2).MouseMove(0, 0, 20, 10);
    EXPECT_EQ(zoom->Label2(1).ForeColor(), 0xC00000u);
    EXPECT_EQ(zoom->Label2(2).ForeColor(), 0xC0u);
    ASSERT_TRUE(zoom->Timer1.Enabled());
    clock.Advance(399);
    EXPECT_TRUE(played().isEmpty());
    clock.Advance(1);
    EXPECT_FALSE(zoom->Timer1.Enabled());
    EXPECT_EQ(played(), QStringList { QStringLiteral("Phonetic Symbols/H/hao4.wav") });

    // Leaving for the big character before the wait is over speaks nothing.
    player.clearCommands();
    zoom->Label2_MouseMove(1, 0, 0, 10, 10);
    zoom->Label1_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(zoom->Timer1.Enabled());
    clock.Advance(1000);
    EXPECT_EQ(zoom->HoverReading, 0);
    EXPECT_EQ(zoom->Label2(1).ForeColor(), 0xC00000u);
    EXPECT_TRUE(played().isEmpty());

    // A click speaks at once.
    zoom->Label2_Click(1);
    EXPECT_EQ(played(), QStringList { QStringLiteral("Phonetic Symbols/H/hao3.wav") });
}

TEST_F(ZoomTest, AGivenReadingIsShownAndSpoken)
{
    struct Case {
        const char* pinyin;
        QString caption;
        QString file;
        QString tone;
    };
    const Case cases[] = {
        { "x.ing2", QStringLiteral("xíng"), QStringLiteral("Phonetic Symbols/X/xing2.wav"), QStringLiteral("2") },
        { "m.a0", QStringLiteral("ma"), QStringLiteral("Phonetic Symbols/M/ma1.wav"), QStringLiteral("0") },
    };
    for (const Case& c : cases) {
        player.clearCommands();
        tones.clear();
        zoom->ShowPinYin(QStringLiteral("行"), QString::fromUtf8(c.pinyin));
        EXPECT_EQ(captions(), QStringList { c.caption });
        EXPECT_EQ(played(), QStringList { c.file });
        EXPECT_EQ(tones, QStringList { c.tone });
    }
    // A reading with no letters names no recording.
    player.clearCommands();
    zoom->ShowPinYin(QStringLiteral("行"), QStringLiteral("."));
    EXPECT_TRUE(played().isEmpty());
}

TEST_F(ZoomTest, LosingTheActivationHidesThePopupAndClosesItsPlayer)
{
    ASSERT_EQ(zoom->ChaZhao(QStringLiteral("我")), 1);
    zoom->Show();
    player.clearCommands();
    zoom->Form_Deactivate();
    EXPECT_FALSE(zoom->Visible());
    EXPECT_EQ(player.commandNames(&zoom->MMControl1), QStringList { QStringLiteral("Close") });
    EXPECT_EQ(zoom->ShownReadings, 1); // the readings stay until the next build
}

} // namespace
