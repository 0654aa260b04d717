// The start-up window shows itself only when Chinese cannot be displayed; its steps explain the setting and its cancel
// ends the program writing nothing.
#include "support/ShellFixture.h"

#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/LanguageSettingPictures.h"
#include "shell/StartOrNot.h"
#include "support/Timers.h"

#include <QTest>

using StartOrNotTest = ShellFixture;

TEST_F(StartOrNotTest, PassingCheckLoadsTheBackdropAndStaysInvisibleAndCompact)
{
    StartOrNot& start = Windows::Load<StartOrNot>();
    EXPECT_FALSE(start.Visible());
    EXPECT_TRUE(Windows::IsLoaded<Background>());
    EXPECT_DOUBLE_EQ(start.Left(), (15360 - 8670) / 2.0);
    EXPECT_DOUBLE_EQ(start.Top(), (11520 - 2010) / 2.0);
    EXPECT_DOUBLE_EQ(start.Height(), 2010);
    EXPECT_EQ(start.Shape1.Width(), 8670);
    EXPECT_EQ(start.Shape1.Height(), 2010);
    // A warning never seen costs the start-up no drawing.
    for (const Image* image : { &start.Image1, &start.Image2, &start.Image3 })
        EXPECT_TRUE(image->Picture().isNull());
}

TEST_F(StartOrNotTest, FailingCheckShowsTheCompactWarning)
{
    Platform().displayCheck = [] { return false; };
    StartOrNot& start = Windows::Load<StartOrNot>();
    EXPECT_TRUE(start.Visible());
    EXPECT_FALSE(Windows::IsLoaded<Background>());
    EXPECT_DOUBLE_EQ(start.Height(), 2010);
    EXPECT_EQ(start.Caption(), QStringLiteral("Tessaly 2006"));
    EXPECT_EQ(start.Label1.Caption(), QStringLiteral(" Warning"));
    EXPECT_EQ(start.Command3.Caption(), QStringLiteral("How to change the setting?"));
    EXPECT_EQ(start.Command1.Caption(), QStringLiteral("No, I'll do that later"));
    EXPECT_EQ(start.Command2.Caption(), QStringLiteral("Cancel launching"));
    EXPECT_TRUE(start.Label4.Caption().isEmpty());
    for (const Image* image : { &start.Image1, &start.Image2, &start.Image3 })
        EXPECT_FALSE(image->Picture().isNull());
}

TEST_F(StartOrNotTest, HowToChangeGrowsOnceAndShowsStepOne)
{
    Platform().displayCheck = [] { return false; };
    StartOrNot& start = Windows::Load<StartOrNot>();
    QTest::mouseClick(&start.Command3, Qt::LeftButton);

    // Tall enough for the tallest picture (Top 2400, 7275 high) and a margin under it.
    EXPECT_DOUBLE_EQ(start.Height(), 9885);
    EXPECT_NEAR(start.Top(), (11520 - 9885) / 2.0, 7.5) << "centred, on a whole pixel";
    EXPECT_EQ(start.Shape1.Height(), 9885);
    EXPECT_FALSE(start.Command3.isEnabled());
    EXPECT_TRUE(start.Image1.Visible());
    EXPECT_FALSE(start.Image2.Visible());
    EXPECT_FALSE(start.Image3.Visible());
    EXPECT_EQ(start.Label4.Caption(),
        QStringLiteral("Step 1: Open Control Panel and then open Regional and Language Options"));
}

TEST_F(StartOrNotTest, EachStepShowsOnlyItsPictureAndText)
{
    Platform().displayCheck = [] { return false; };
    StartOrNot& start = Windows::Load<StartOrNot>();
    start.Command3_Click();

    struct Case {
        OptionButton* option;
        int step;
        const char* text;
    } cases[] = {
        { &start.Option3, 3, "Step 3: Open tab Advanced, select Chinese (PRC) and apply the setting." },
        { &start.Option2, 2, "Step 2: Open tab Language and install files for East Asian languages." },
        { &start.Option1, 1, "Step 1: Open Control Panel and then open Regional and Language Options" },
    };
    for (const Case& c : cases) {
        c.option->click();
        EXPECT_TRUE(c.option->Value());
        EXPECT_EQ(start.Image1.Visible(), c.step == 1);
        EXPECT_EQ(start.Image2.Visible(), c.step == 2);
        EXPECT_EQ(start.Image3.Visible(), c.step == 3);
        EXPECT_EQ(start.Label4.Caption(), QString::fromLatin1(c.text));
    }
}

TEST_F(StartOrNotTest, EachStepPictureIsShownWholeInsideTheWindow)
{
    Platform().displayCheck = [] { return false; };
    StartOrNot& start = Windows::Load<StartOrNot>();
    start.Command3_Click();
    struct Case {
        OptionButton* option;
        Image* image;
        QSize size;
    } cases[] = {
        { &start.Option1, &start.Image1, QSize(548, 429) },
        { &start.Option2, &start.Image2, QSize(404, 485) },
        { &start.Option3, &start.Image3, QSize(404, 485) },
    };
    for (const Case& c : cases) {
        c.option->click();
        ASSERT_TRUE(c.image->isVisible());
        const QRect picture(c.image->mapTo(&start, QPoint(0, 0)), c.image->size());
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(c.image->Picture().size(), c.size);
        EXPECT_TRUE(start.rect().contains(picture)) << picture.bottom() << " below " << start.rect().bottom();
    }
}

TEST_F(StartOrNotTest, StepPicturesHaveTheirOwnSizes)
{
    EXPECT_EQ(LanguageSettingPicture(1).size(), QSize(548, 429));
    EXPECT_EQ(LanguageSettingPicture(2).size(), QSize(404, 485));
    EXPECT_EQ(LanguageSettingPicture(3).size(), QSize(404, 485));
    StartOrNot& start = Windows::Load<StartOrNot>();
    EXPECT_EQ(start.Image1.Width(), 8220);
    EXPECT_EQ(start.Image1.Height(), 6435);
    EXPECT_EQ(start.Image2.Width(), 6060);
    EXPECT_EQ(start.Image3.Height(), 7275);
}

TEST_F(StartOrNotTest, LaterTwiceLoadsTheBackdropOnce)
{
    Platform().displayCheck = [] { return false; };
    StartOrNot& start = Windows::Load<StartOrNot>();
    StartJournal();
    start.Command1_Click();
    Background* backdrop = Windows::Loaded<Background>();
    start.Command1_Click();
    EXPECT_EQ(Windows::Loaded<Background>(), backdrop);
    EXPECT_EQ(JournalEntries().count(QStringLiteral("Load Background")), 1);
}

TEST_F(StartOrNotTest, CancelLaunchingEndsTheProgramCreatingNoFile)
{
    // "Cancel launching", or a close of the warning by the window manager.
    for (const bool byWindowManager : { false, true }) {
        SCOPED_TRACE(byWindowManager);
        quitCount = 0;
        Platform().displayCheck = [] { return false; };
        StartOrNot& start = Windows::Load<StartOrNot>();
        if (byWindowManager)
            start.close();
        else
            QTest::mouseClick(&start.Command2, Qt::LeftButton);
        EXPECT_FALSE(Windows::IsLoaded<StartOrNot>());
        EXPECT_EQ(quitCount, 1);
        EXPECT_TRUE(allFiles().isEmpty());
    }
}

TEST_F(StartOrNotTest, RemovedByTheBackdropTheProgramGoesOn)
{
    Platform().displayCheck = [] { return false; };
    StartOrNot& start = Windows::Load<StartOrNot>();
    start.Command1_Click();
    EXPECT_TRUE(FireTimer(Windows::Loaded<Background>()->Timer1));
    EXPECT_FALSE(Windows::IsLoaded<StartOrNot>());
    EXPECT_EQ(quitCount, 0);
}
