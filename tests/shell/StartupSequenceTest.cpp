// Start-up runs in order: backdrop, settings, main menu, magnifier, clock; then the loading window, the dictionary and
// the lesson chooser; it writes no file.
#include "support/ShellFixture.h"

#include "support/EventLoop.h"
#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Zoom.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/StartOrNot.h"
#include "support/Timers.h"

#include <QTest>

class StartupSequenceTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        makeLessonFolders();
    }

    // Each entry appears, in this order, among the journal's entries.
    static void expectInOrder(const QStringList& journal, const QStringList& expected)
    {
        int from = 0;
        for (const QString& entry : expected) {
            const int at = int(journal.indexOf(entry, from));
            EXPECT_GE(at, 0) << entry.toStdString()
                             << " missing or out of order in: " << journal.join(QStringLiteral(" | ")).toStdString();
            if (at >= 0)
                from = at + 1;
        }
    }
};

TEST_F(StartupSequenceTest, BackdropStepRunsItsStepsInOrder)
{
    StartJournal();
    Windows::Load<StartOrNot>();
    Background& backdrop = *Windows::Loaded<Background>();
    ASSERT_TRUE(backdrop.Timer1.Enabled());
    EXPECT_TRUE(FireTimer(backdrop.Timer1));

    expectInOrder(JournalEntries(),
        { QStringLiteral("Load StartOrNot"), QStringLiteral("Load Background"), QStringLiteral("Unload StartOrNot"),
            QStringLiteral("Show Background"), QStringLiteral("Move Background 0 0 15360 11520"),
            QStringLiteral("Load Begin"), QStringLiteral("Move Begin 1905 1165 11550 8670"),
            QStringLiteral("Show Begin"), QStringLiteral("Focus Begin"), QStringLiteral("Load Zoom") });
    EXPECT_FALSE(backdrop.Timer1.Enabled());
    EXPECT_TRUE(backdrop.Visible());
    EXPECT_TRUE(backdrop.Timer5.Enabled());
    EXPECT_EQ(backdrop.Label6.Caption(), QStringLiteral("Local Time  本地时间：Wednsday  星期三  下午 03:07 PM"));
    EXPECT_EQ(backdrop.Label5.Caption(), QStringLiteral("Beijing Time  北京时间：Wednsday  星期三  下午 03:07 PM"));
    EXPECT_TRUE(backdrop.Label5.Visible());
    EXPECT_TRUE(backdrop.Label6.Visible());
    EXPECT_TRUE(backdrop.Label10.Visible());

    Begin& menu = *Windows::Loaded<Begin>();
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Timer1.Enabled());
    Zoom* zoom = Windows::Loaded<Zoom>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_FALSE(zoom->Visible());
    EXPECT_DOUBLE_EQ(zoom->Width(), 1620);
    EXPECT_DOUBLE_EQ(zoom->Height(), 495 + 1620);
    EXPECT_EQ(zoom->MMControl1.DeviceType(), QStringLiteral("WaveAudio"));
    // Neither the settings nor the progress file is created by reading them.
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(StartupSequenceTest, StoredScreenModeIsApplied)
{
    struct Case {
        qint16 mode;
        bool visible;
        double height;
    } cases[] = { { 1, true, 11520 - 494 }, { 2, false, 0 }, { 7, false, 0 } };
    for (const Case& c : cases) {
        Windows::Reset();
        writeFile(QStringLiteral("Setting.zem"), QByteArray(1, char(c.mode)) + QByteArray(11, '\0'));
        Background& backdrop = Windows::Load<Background>();
        EXPECT_TRUE(FireTimer(backdrop.Timer1));
        EXPECT_EQ(backdrop.Visible(), c.visible) << c.mode;
        if (c.visible) {
            EXPECT_DOUBLE_EQ(backdrop.Height(), c.height);
        }
        EXPECT_TRUE(Windows::Loaded<Begin>()->Visible());
    }
}

TEST_F(StartupSequenceTest, WholeStartUpReachesTheLessonChooserOnTheLessonReached)
{
    writeProgress(12, 4);
    MsgBoxRecorder boxes; // no title file in this course
    StartJournal();
    Windows::Load<StartOrNot>();
    ASSERT_EVENTUALLY(Windows::IsLoaded<Begin1>(), 5000);

    Begin& menu = *Windows::Loaded<Begin>();
    Begin1& chooser = *Windows::Loaded<Begin1>();
    EXPECT_EQ(menu.SelectedItem, 1);
    EXPECT_TRUE(chooser.Visible());
    EXPECT_EQ(chooser.Combo1.ListIndex(), 11);
    EXPECT_EQ(OpenLesson, 12);
    EXPECT_EQ(chooser.Label2(3).ForeColor(), 0xFFu);
    Dictionary* dictionary = Windows::Loaded<Dictionary>();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_FALSE(dictionary->Visible());
    EXPECT_DOUBLE_EQ(dictionary->ScaleWidth(), 11550);
    EXPECT_DOUBLE_EQ(dictionary->ScaleHeight(), 2280);

    expectInOrder(JournalEntries(),
        { QStringLiteral("Load Begin"), QStringLiteral("Load Zoom"), QStringLiteral("Load LoadData"),
            QStringLiteral("Unload LoadData"), QStringLiteral("Load Dictionary"), QStringLiteral("Load Begin1"),
            QStringLiteral("Show Begin1") });
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Error: Fail to find file Title.zem in folder Lessons!"));
    EXPECT_EQ(allFiles(), QStringList { QStringLiteral("Study.zem") });
}
