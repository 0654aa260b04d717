// An error thrown inside any event handler stops that handler only: one "Error" box names
// the window and the handler, the program goes on, and no later step of the handler runs.
#include "platform/base/RecordFile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/Windows.h"
#include "support/FakePlayer.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

// A window whose handlers fail on demand.
class Faulty : public Form
{
public:
    // Checks that an exception thrown by any handler of a loaded window is caught by the platform
    // and shown once as a critical "Error" box naming the window and handler. Faulty wires each of
    // its controls to a handler that logs to ran and then throws, or throws when asked.
    // HandlerErrorTest loads and shows it, and records boxes through MsgBoxRecorder and sounds
    // through FakePlayer. The cases cover clicks, timers, keys, media completion, a handler
    // reached from code, errors raised while a box is up, and failing load and unload.
    Faulty()
        : Form(QStringLiteral("Faulty"))
    {
        setupControls();
    }

    CommandButton Command1 { this, "Command1" };
    // Items 0 and 1 share Command2_Click, which gets the index of the button pressed.
    ControlArray<CommandButton> Command2 { this, "Command2", { 0, 1 } };
    ComboBox Combo1 { this, "Combo1" };
    // Interval 100 and true are passed as the constructor takes them; the tests fire the timer
    // through FireTimer and Tick, not by waiting.
    Timer Timer1 { this, "Timer1", 100, true };
    MMControl MMControl1 { this, "MMControl1" };

    // When set, Form_Load throws before it logs anything.
    bool failLoad = false;
    // Each handler appends here only when it gets past the point where it may throw, so the last
    // entry shows how far handlers ran.
    QStringList ran;
    // Set by the fixture after Load and before Show, because Command2_Click writes to it.
    QString stateFile;

    void Form_Load() override
    {
        if (failLoad)
            throw std::out_of_range("index outside the table");
        ran << QStringLiteral("Form_Load");
    }
    void Form_KeyUp(int& KeyCode, int) override
    {
        // Only 'X' throws, so other keys still log and show that the window keeps answering.
        if (KeyCode == 'X')
            throw std::runtime_error("key X");
        ran << QStringLiteral("Form_KeyUp %1").arg(KeyCode);
    }
    void Command1_Click()
    {
        ran << QStringLiteral("Command1_Click");
        // Logs first and then throws, so both the entry and the box are expected.
        throw std::out_of_range("index outside the table");
    }
    void Command2_Click(int Index)
    {
        // Index 1 runs a list's Click from code, which fails: the state file must not be written.
        Combo1.setListIndex(Index == 1 ? 0 : -1);
        // Writes Index + 1 as a single 16-bit field. It must not run when the line above has
        // thrown.
        WriteRecordFields(stateFile, { qint16(Index + 1) });
        ran << QStringLiteral("Command2_Click %1").arg(Index);
    }
    void Combo1_Click()
    {
        // Throws only for entry 0, the one Command2(1) selects from code.
        if (Combo1.ListIndex() == 0)
            throw std::out_of_range("entry outside the table");
    }
    void Timer1_Timer()
    {
        ran << QStringLiteral("Timer1_Timer");
        // Throws a non-standard type, which the test expects to be reported as "unknown error".
        throw 42;
    }
    void MMControl1_Done(int code)
    {
        ran << QStringLiteral("MMControl1_Done %1").arg(code);
        throw std::runtime_error("after the sound");
    }

private:
    // Joins each control event to its handler. It runs in the constructor, so the links exist
    // before the window is loaded or shown.
    void setupControls()
    {
        Command1.Click = [this] { Command1_Click(); };
        Command2.on(&CommandButton::Click, [this](int Index) { Command2_Click(Index); });
        // Adds the one entry that makes ListIndex 0 valid for Combo1_Click.
        Combo1.AddItem(QStringLiteral("one"));
        Combo1.Click = [this] { Combo1_Click(); };
        Timer1.onTimer = [this] { Timer1_Timer(); };
        MMControl1.Done = [this](int code) { MMControl1_Done(code); };
    }
};

class HandlerErrorTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        form = &Windows::Load<Faulty>();
        // path comes from ProgramFixture, so every test gets its own state file.
        form->stateFile = path(QStringLiteral("Study.zem"));
        form->Show();
    }

    // Collects the text of each recorded box, first checking that every one is an "Error" box with
    // the critical style.
    QStringList errorTexts() const
    {
        QStringList texts;
        for (const ShownBox& box : boxes.boxes) {
            EXPECT_EQ(box.title, QStringLiteral("Error"));
            EXPECT_EQ(box.style, vbCritical);
            texts << box.text;
        }
        return texts;
    }

    // Stands in for sound playback; its finish call triggers the Done event on demand.
    FakePlayer player;
    MsgBoxRecorder boxes;
    Faulty* form = nullptr;
};

// Each case starts with no boxes and must produce exactly one, whose text holds both
// "Window.Handler" and the exception message.
TEST_F(HandlerErrorTest, EachKindOfHandlerReportsOnceAndTheWindowGoesOn)
{
    struct {
        const char* handler;
        std::function<void(Faulty&)> run;
        const char* what;
    } const cases[] = {
        { "Faulty.Command1_Click", [](Faulty& f) { QTest::mouseClick(&f.Command1, Qt::LeftButton); },
            "index outside the table" },
        { "Faulty.Timer1_Timer", [](Faulty& f) { ASSERT_TRUE(FireTimer(f.Timer1)); }, "unknown error" },
        { "Faulty.Form_KeyUp", [](Faulty& f) { QTest::keyClick(&f, Qt::Key_X); }, "key X" },
        { "Faulty.MMControl1_Done",
            [this](Faulty& f) {
                f.MMControl1.setFileName(QStringLiteral("a.wav"));
                f.MMControl1.Open();
                f.MMControl1.setNotify(true);
                f.MMControl1.Play();
                player.finish(&f.MMControl1);
            },
            "after the sound" },
    };
    for (const auto& c : cases) {
        boxes.boxes.clear();
        c.run(*form);
        const QStringList texts = errorTexts();
        ASSERT_EQ(texts.size(), 1) << c.handler;
        EXPECT_TRUE(texts[0].contains(QLatin1String(c.handler))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QLatin1String(c.what))) << texts[0].toStdString();
    }
    // Still loaded and answering.
    ASSERT_EQ(Windows::Loaded<Faulty>(), form);
    QTest::keyClick(form, Qt::Key_A);
    EXPECT_EQ(form->ran.last(), QStringLiteral("Form_KeyUp 65"));
}

TEST_F(HandlerErrorTest, AnErrorInAHandlerRunFromCodeStopsTheWholeHandlerBeforeItWritesState)
{
    // Index 0 takes the path that does not throw, so the file holds 0 + 1 = 1 and no box appears.
    QTest::mouseClick(&form->Command2(0), Qt::LeftButton);
    EXPECT_EQ(form->ran.last(), QStringLiteral("Command2_Click 0"));
    EXPECT_EQ(ReadRecordFields(form->stateFile, 1), QList<qint16>({ 1 }));
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Index 1 selects entry 0 from code. Combo1_Click throws inside Command2_Click, and the error
    // unwinds through it.
    QTest::mouseClick(&form->Command2(1), Qt::LeftButton);
    const QStringList texts = errorTexts();
    ASSERT_EQ(texts.size(), 1);
    // The error is reported where it reached a handler the platform ran.
    EXPECT_TRUE(texts[0].contains(QLatin1String("Faulty.Command2_Click(1)"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QLatin1String("entry outside the table")));
    // The last entry is still the one for index 0: the log line after the write never ran.
    EXPECT_EQ(form->ran.last(), QStringLiteral("Command2_Click 0"));
    EXPECT_EQ(ReadRecordFields(form->stateFile, 1), QList<qint16>({ 1 })) << "the state file was written";
}

TEST_F(HandlerErrorTest, ErrorsWhileTheErrorBoxIsUpShowNoSecondBox)
{
    // The timer goes on ticking under a modal box; here the box itself fires it again.
    int shown = 0;
    // Stands in for the user at the box. While the box is up it ticks the timer twice more, and
    // each tick throws again.
    SetMsgBoxResponder([&](const QString&, int, const QString&) {
        ++shown;
        form->Timer1.Tick();
        form->Timer1.Tick();
        return int(vbOK);
    });
    ASSERT_TRUE(FireTimer(form->Timer1));
    // One box for three errors: errors raised while the box is up are not shown again.
    EXPECT_EQ(shown, 1);
    // The first fire and both nested ticks all ran the handler, so the count is 3.
    EXPECT_EQ(form->ran.count(QStringLiteral("Timer1_Timer")), 3);
    // The next error after the box has gone is shown again.
    ASSERT_TRUE(FireTimer(form->Timer1));
    EXPECT_EQ(shown, 2);
}

TEST_F(HandlerErrorTest, AFailedLoadLeavesTheWindowLoadedAndAFailedUnloadKeepsIt)
{
    // Its own window type, so it loads apart from the fixture's Faulty. Form_Load always throws,
    // and Form_Unload throws while failUnload is set.
    class FaultyUnload : public Form
    {
    public:
        FaultyUnload()
            : Form(QStringLiteral("FaultyUnload"))
        {
        }
        void Form_Load() override { throw std::runtime_error("load"); }
        void Form_Unload(int&) override
        {
            if (failUnload)
                throw std::runtime_error("unload");
        }
        bool failUnload = true;
    };
    // Load still returns the window even though Form_Load threw; one box names
    // FaultyUnload.Form_Load.
    FaultyUnload& window = Windows::Load<FaultyUnload>();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QLatin1String("FaultyUnload.Form_Load")));

    // A throwing Form_Unload makes Unload return false, shows a second box and leaves the same
    // instance loaded.
    EXPECT_FALSE(Windows::Unload<FaultyUnload>());
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_TRUE(boxes.boxes[1].text.contains(QLatin1String("FaultyUnload.Form_Unload")));
    EXPECT_EQ(Windows::Loaded<FaultyUnload>(), &window);

    window.failUnload = false;
    // With the flag cleared, unload succeeds and no instance is left.
    EXPECT_TRUE(Windows::Unload<FaultyUnload>());
    EXPECT_EQ(Windows::Loaded<FaultyUnload>(), nullptr);
}

} // namespace
