// A window is placed in twips, sees keys as the original toolkit delivers them, and a modal
// show returns once the window is hidden or unloaded.
#include "platform/ui/Form.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// A bare window with no controls, used to check geometry and as the owner of modal windows.
class GeometryProbe : public Form
{
public:
    GeometryProbe()
        : Form(QStringLiteral("GeometryProbe"))
    {
    }
};

// Only the base fixture's setup is used; each test loads its own windows.
class FormTest : public ProgramFixture
{
};

TEST_F(FormTest, MoveInTwipsPlacesTheWindowInPixelsAndReadsBack)
{
    // Every value is a multiple of 15, so the pixel values are exact: 1500, 3000 gives 100, 200,
    // and 4920 x 5430 gives 328 x 362.
    struct {
        double left, top, width, height;
    } const cases[] = {
        { 0, 0, 4920, 5430 },
        { 1500, 3000, 11550, 8670 },
        { -300, 150, 600, 450 },
        { 7215, 1830, 4920, 5430 },
    };
    GeometryProbe& form = Windows::Load<GeometryProbe>();
    form.Show();
    for (const auto& c : cases) {
        form.Move(c.left, c.top, c.width, c.height);
        // Each value reads back exactly as given, including the negative left of -300 twips (pixel
        // -20).
        EXPECT_EQ(form.Left(), c.left);
        EXPECT_EQ(form.Top(), c.top);
        EXPECT_EQ(form.Width(), c.width);
        EXPECT_EQ(form.Height(), c.height);
        EXPECT_EQ(form.frameGeometry(), QRect(int(c.left / 15), int(c.top / 15), int(c.width / 15), int(c.height / 15)))
            << c.left << "," << c.top;
    }
}

TEST_F(FormTest, SizesSetBeforeTheFirstShowReadTheSameAfterIt)
{
    GeometryProbe& form = Windows::Load<GeometryProbe>();
    // Geometry set before the first Show already applies: 1500 twips is pixel 100, and 4920 x 5430
    // is 328 x 362.
    form.Move(1500, 1500, 4920, 5430);
    EXPECT_EQ(form.Width(), 4920);
    EXPECT_EQ(form.frameGeometry(), QRect(100, 100, 328, 362));
    form.Show();
    EXPECT_EQ(form.Width(), 4920);
    EXPECT_EQ(form.Height(), 5430);
    EXPECT_EQ(form.frameGeometry(), QRect(100, 100, 328, 362));
    // setClientSize sets the inside area; ScaleWidth and ScaleHeight report it in twips, and the
    // widget itself is 328 x 362 pixels.
    form.setClientSize(4920, 5430);
    EXPECT_EQ(form.ScaleWidth(), 4920);
    EXPECT_EQ(form.ScaleHeight(), 5430);
    EXPECT_EQ(form.size(), QSize(328, 362));
}

TEST_F(FormTest, OnlyAFramedWindowAddsItsFrameToItsOuterSize)
{
    // Style 0 has no frame, so its outer size equals the client size; style 1 has a frame, so its
    // outer size is only known to be at least the client size.
    for (const int style : { 0, 1 }) {
        GeometryProbe& form = Windows::Load<GeometryProbe>();
        form.setBorderStyle(style);
        form.setClientSize(4920, 5430);
        const double width = form.Width();
        const double height = form.Height();
        if (style == 0) {
            EXPECT_EQ(width, 4920);
            EXPECT_EQ(height, 5430);
        } else {
            EXPECT_GE(width, 4920);
            EXPECT_GE(height, 5430);
        }
        form.Show();
        // Showing must not change the outer size worked out before it.
        EXPECT_EQ(form.Width(), width) << style;
        EXPECT_EQ(form.Height(), height) << style;
        // Whatever the style, the client widget stays 328 x 362 pixels.
        EXPECT_EQ(form.size(), QSize(328, 362)) << style;
        Windows::Reset();
    }
}

TEST_F(FormTest, APositionBetweenPixelsReadsBackRounded)
{
    // The windows around a window follow its position as read back.
    struct {
        double given;
        double read;
    } const cases[] = { { 1234.5, 1230 }, { 100, 105 }, { 7.4, 0 }, { 7.5, 15 }, { -22, -15 } };
    GeometryProbe& form = Windows::Load<GeometryProbe>();
    for (const auto& c : cases) {
        form.Move(c.given, c.given);
        EXPECT_EQ(form.Left(), c.read) << c.given;
        EXPECT_EQ(form.Top(), c.read) << c.given;
    }
    // Sizes read back as given (10000 twips are 666.67 pixels, shown as 667).
    form.setBorderStyle(0);
    // Sizes keep their fractional twips: 4507.5 reads back as given while the widget shows 300.5
    // pixels as 301.
    form.Move(0, 0, 10000, 4507.5);
    EXPECT_EQ(form.Width(), 10000);
    EXPECT_EQ(form.Height(), 4507.5);
    EXPECT_EQ(form.size(), QSize(667, 301));
}

// A window that logs its key events and those of its controls.
class KeyProbe : public Form
{
public:
    // A 400 x 300 pixel window with a multi-line and a single-line text box, a button, and a combo
    // box inside a plain frame widget, so that one control sits in a container.
    KeyProbe()
        : Form(QStringLiteral("KeyProbe"))
    {
        resize(400, 300);
        multiLine = new TextBox(this);
        multiLine->setMultiLine(true);
        multiLine->Move(0, 0, 3000, 1500);
        singleLine = new TextBox(this);
        singleLine->Move(0, 1800, 3000, 315);
        button = new CommandButton(this);
        button->Move(0, 2400, 1500, 450);
        auto* frame = new QWidget(this);
        frame->setGeometry(0, 200, 300, 60);
        combo = new ComboBox(frame, 0);
        combo->Move(0, 0, 3000, 315);
        combo->AddItem(QStringLiteral("apple"));
        // Both boxes log under the same "box" prefix; each test knows which box it sent the keys
        // to.
        for (TextBox* box : { multiLine, singleLine }) {
            box->KeyDown = [this](int& code, int) { log << QStringLiteral("box down %1").arg(code); };
            box->KeyPress = [this](int& ascii) { log << QStringLiteral("box press %1").arg(ascii); };
            box->KeyUp = [this](int& code, int) { log << QStringLiteral("box up %1").arg(code); };
        }
        combo->KeyDown = [this](int& code, int) { log << QStringLiteral("combo down %1").arg(code); };
    }

    // When KeyCode matches swallowDown, setting it to 0 keeps the key from the focused control
    // while KeyPreview is on.
    void Form_KeyDown(int& KeyCode, int Shift) override
    {
        log << QStringLiteral("form down %1").arg(KeyCode);
        if (KeyCode == swallowDown)
            KeyCode = 0;
    }
    // The same for KeyAscii: a match with swallowPress is set to 0.
    void Form_KeyPress(int& KeyAscii) override
    {
        log << QStringLiteral("form press %1").arg(KeyAscii);
        if (KeyAscii == swallowPress)
            KeyAscii = 0;
    }
    void Form_KeyUp(int& KeyCode, int Shift) override { log << QStringLiteral("form up %1").arg(KeyCode); }
    // X and Y arrive in twips: pixel (300, 250) is logged as 4500 3750.
    void Form_MouseMove(int Button, int Shift, float X, float Y) override
    {
        log << QStringLiteral("form move %1 %2").arg(X).arg(Y);
    }

    QStringList log;
    // -1 matches no key, so nothing is swallowed unless a test sets one.
    int swallowDown = -1;
    int swallowPress = -1;
    TextBox* multiLine = nullptr;
    TextBox* singleLine = nullptr;
    CommandButton* button = nullptr;
    ComboBox* combo = nullptr;
};

class FormKeysTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        form = &Windows::Load<KeyProbe>();
        form->Show();
    }
    KeyProbe* form = nullptr;
};

TEST_F(FormKeysTest, WithKeyPreviewTheWindowSeesEachKeyOnceBeforeTheControl)
{
    form->KeyPreview = true;
    // With preview, the window's down and press come before the box's, and its up comes before the
    // box's up, each exactly once.
    QTest::keyClick(form->multiLine, Qt::Key_Return);
    EXPECT_EQ(form->log,
        QStringList({ "form down 13", "form press 13", "box down 13", "box press 13", "form up 13", "box up 13" }));
    // The multi-line box stores Enter as a CR LF pair.
    EXPECT_EQ(form->multiLine->Text(), QStringLiteral("\r\n"));

    // A control inside a container, and a combo box whose typing goes to an inner line edit.
    form->log.clear();
    // The combo has only KeyDown wired, so it logs one down; the window still gets press and up
    // for Esc.
    QTest::keyClick(form->combo, Qt::Key_Escape);
    EXPECT_EQ(form->log, QStringList({ "form down 27", "form press 27", "combo down 27", "form up 27" }));
}

TEST_F(FormKeysTest, WithKeyPreviewAHandlerSettingTheKeyToZeroKeepsItFromTheControl)
{
    // Each case swallows the key in one window handler; the box must then log nothing and take no
    // text. KeyCode for A is the uppercase 65, while KeyAscii for an unshifted A is the lowercase
    // 97.
    struct {
        const char* how;
        int swallowDown;
        int swallowPress;
        Qt::Key key;
    } const cases[] = {
        { "KeyCode 0 for Enter", 13, -1, Qt::Key_Return },
        { "KeyAscii 0 for Enter", -1, 13, Qt::Key_Return },
        { "KeyCode 0 for A", 'A', -1, Qt::Key_A },
        { "KeyAscii 0 for a", -1, 'a', Qt::Key_A },
    };
    form->KeyPreview = true;
    for (const auto& c : cases) {
        form->log.clear();
        form->multiLine->setText(QString());
        form->swallowDown = c.swallowDown;
        form->swallowPress = c.swallowPress;
        QTest::keyPress(form->multiLine, c.key);
        EXPECT_EQ(form->multiLine->Text(), QString()) << c.how;
        EXPECT_TRUE(form->log.filter(QStringLiteral("box")).isEmpty())
            << c.how << ": " << form->log.join(", ").toStdString();
        QTest::keyRelease(form->multiLine, c.key);
    }
}

TEST_F(FormKeysTest, WithoutKeyPreviewTheWindowGetsTheKeysItsControlsLeave)
{
    // Esc on a button, Enter in a single-line box: the controls pass them on.
    QTest::keyClick(form->button, Qt::Key_Escape);
    EXPECT_EQ(form->log, QStringList({ "form down 27", "form press 27", "form up 27" }));

    form->log.clear();
    // The single-line box handles each stage of Enter first, and the window gets the same stage
    // after it.
    QTest::keyClick(form->singleLine, Qt::Key_Return);
    EXPECT_EQ(form->log,
        QStringList({ "box down 13", "box press 13", "form down 13", "form press 13", "box up 13", "form up 13" }));

    // Enter in a multi-line box and letters in any box stay with the box.
    form->log.clear();
    QTest::keyClick(form->multiLine, Qt::Key_Return);
    QTest::keyClick(form->singleLine, Qt::Key_A);
    // Enter in the multi-line box and a letter in either box never reach the window's KeyDown.
    EXPECT_TRUE(form->log.filter(QStringLiteral("form down")).isEmpty()) << form->log.join(", ").toStdString();

    // Enter in an editable combo reaches the window once.
    form->log.clear();
    // An editable combo has an inner line edit, yet Enter must reach the window once, not once for
    // each widget.
    QTest::keyClick(form->combo, Qt::Key_Return);
    EXPECT_EQ(form->log.filter(QStringLiteral("form down")), QStringList({ "form down 13" }));
}

TEST_F(FormKeysTest, AFocusedButtonIsPressedByEnterAsBySpaceUnlessTheWindowTakesEnter)
{
    int clicks = 0;
    // The button has focus for every case, so the keys go to it first.
    form->button->Click = [&] { ++clicks; };
    form->button->setFocus();
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool takesEnter;
        int clicks;
    } const cases[] = {
        { Qt::Key_Space, Qt::NoModifier, false, 1 },
        { Qt::Key_Return, Qt::NoModifier, false, 1 },
        { Qt::Key_Enter, Qt::KeypadModifier, false, 1 },
        { Qt::Key_Space, Qt::NoModifier, true, 1 },
        { Qt::Key_Return, Qt::NoModifier, true, 0 },
        { Qt::Key_Enter, Qt::KeypadModifier, true, 0 },
    };
    // Each case runs with KeyPreview off and then on; the number of clicks must not depend on it.
    for (const bool preview : { false, true }) {
        form->KeyPreview = preview;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.key << " preview " << preview << " takes Enter " << c.takesEnter);
            form->TakesEnter = c.takesEnter;
            clicks = 0;
            form->log.clear();
            QTest::keyClick(form->button, c.key, c.modifiers);
            EXPECT_EQ(clicks, c.clicks);
            // The window acting on Enter still sees it.
            if (c.takesEnter && c.key != Qt::Key_Space) {
                EXPECT_TRUE(form->log.contains(QStringLiteral("form down 13"))) << form->log.join(", ").toStdString();
            }
        }
    }
}

TEST_F(FormKeysTest, AWindowWithoutFocusableControlsGetsItsKeysOnce)
{
    for (const bool preview : { false, true }) {
        form->KeyPreview = preview;
        form->log.clear();
        // Keys sent to the window itself are logged once per stage, with preview on or off, and
        // preview does not double them.
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_EQ(form->log, QStringList({ "form down 27", "form press 27", "form up 27" })) << preview;
    }
}

TEST(KeyCodes, KeysMapToTheOriginalCodes)
{
    // KeyCodeOf maps letters to their uppercase ASCII, digits to ASCII, Return and keypad Enter
    // both to 13, F1 to F12 to 112 to 123, punctuation to 188 to 191, and keys with no code to 0.
    struct {
        Qt::Key key;
        int code;
    } const cases[] = {
        { Qt::Key_A, 65 },
        { Qt::Key_Z, 90 },
        { Qt::Key_0, 48 },
        { Qt::Key_9, 57 },
        { Qt::Key_Return, 13 },
        { Qt::Key_Enter, 13 },
        { Qt::Key_Escape, 27 },
        { Qt::Key_Space, 32 },
        { Qt::Key_Backspace, 8 },
        { Qt::Key_Tab, 9 },
        { Qt::Key_Left, 37 },
        { Qt::Key_Down, 40 },
        { Qt::Key_Delete, 46 },
        { Qt::Key_Insert, 45 },
        { Qt::Key_Home, 36 },
        { Qt::Key_End, 35 },
        { Qt::Key_F1, 112 },
        { Qt::Key_F12, 123 },
        { Qt::Key_Shift, 16 },
        { Qt::Key_Control, 17 },
        { Qt::Key_Period, 190 },
        { Qt::Key_Minus, 189 },
        { Qt::Key_Comma, 188 },
        { Qt::Key_Slash, 191 },
        { Qt::Key_unknown, 0 },
        { Qt::Key_VolumeUp, 0 },
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier);
        EXPECT_EQ(KeyCodeOf(&e), c.code) << c.key;
    }
}

TEST_F(FormKeysTest, MouseMovesOverAControlDoNotReachTheWindow)
{
    // Moves over a label or a button stay with that control; only a move over the window's own
    // area is logged.
    auto* label = new Label(form);
    label->Move(3000, 3000, 1500, 300);
    label->show();
    auto move = [](QWidget* target, QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    move(label, QPoint(5, 5));
    move(form->button, QPoint(5, 5));
    EXPECT_TRUE(form->log.isEmpty()) << form->log.join(", ").toStdString();
    move(form, QPoint(300, 250));
    // Pixel (300, 250) is reported as 4500, 3750 twips.
    EXPECT_EQ(form->log, QStringList({ "form move 4500 3750" }));
}

// A window shown modally by the tests below.
class ModalProbe : public Form
{
public:
    ModalProbe()
        : Form(QStringLiteral("ModalProbe"))
    {
    }
    // Counts every unload attempt; when refuse is set, Cancel = 1 keeps the window loaded and the
    // modal show going.
    void Form_Unload(int& Cancel) override
    {
        ++unloads;
        if (refuse)
            Cancel = 1;
    }
    // Static, so the fixture and the timer handlers can reach them without a pointer to the
    // window.
    static inline int unloads = 0;
    static inline bool refuse = false;
};

class ModalTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // These statics outlive each test, so they are reset before it.
        ModalProbe::unloads = 0;
        ModalProbe::refuse = false;
        owner = &Windows::Load<GeometryProbe>();
        owner->Show();
        // Ends a modal show that would otherwise hang the test.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            timedOut = true;
            ModalProbe::refuse = false;
            Windows::Unload<ModalProbe>();
        });
        guard.start(5000);
    }
    GeometryProbe* owner = nullptr;
    QTimer guard;
    bool timedOut = false;
};

TEST_F(ModalTest, ShowModalReturnsWhenAHandlerInsideItUnloadsTheWindow)
{
    ModalProbe& modal = Windows::Load<ModalProbe>();
    QPointer<ModalProbe> watch(&modal);
    bool shownModal = false;
    // A timer of the program keeps running while the window is modal.
    Timer timer(nullptr, 20, true);
    int ticks = 0;
    timer.onTimer = [&] {
        ++ticks;
        shownModal = watch && watch->isVisible() && watch->isModal();
        timer.setEnabled(false);
        Windows::Unload<ModalProbe>();
    };
    modal.ShowModal(owner);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(shownModal);
    EXPECT_EQ(ModalProbe::unloads, 1);
    // Once unloaded, Loaded gives nullptr; the object itself goes only when deferred deletes are
    // delivered, after which the QPointer is null.
    EXPECT_EQ(Windows::Loaded<ModalProbe>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
}

TEST_F(ModalTest, ARefusedUnloadKeepsTheModalShowGoing)
{
    ModalProbe& modal = Windows::Load<ModalProbe>();
    ModalProbe::refuse = true;
    int attempts = 0;
    Timer timer(nullptr, 10, true);
    // The first close is refused and the show goes on; the second tick clears refuse first, so
    // unload runs twice and the window goes.
    timer.onTimer = [&] {
        if (++attempts == 2) {
            ModalProbe::refuse = false;
            timer.setEnabled(false);
        }
        Windows::Loaded<ModalProbe>()->close();
    };
    modal.ShowModal(owner);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(ModalProbe::unloads, 2);
    EXPECT_EQ(Windows::Loaded<ModalProbe>(), nullptr);
}

TEST_F(ModalTest, ShowModalReturnsWhenTheWindowIsHidden)
{
    ModalProbe& modal = Windows::Load<ModalProbe>();
    // Hiding the window from a zero-time single shot ends the show without unloading: the window
    // stays loaded and is no longer modal, and Form_Unload never runs.
    QTimer::singleShot(0, &modal, [&] { modal.Hide(); });
    modal.ShowModal(owner);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(Windows::Loaded<ModalProbe>(), &modal);
    EXPECT_FALSE(modal.isModal());
    EXPECT_EQ(ModalProbe::unloads, 0);
}

} // namespace

namespace
{

// Records Activate and Deactivate in the order they arrive.
class ActivationProbe : public Form
{
public:
    explicit ActivationProbe(const QString& name)
        : Form(name)
    {
    }
    QStringList events;
    void Form_Activate() override { events.append(QStringLiteral("Activate")); }
    void Form_Deactivate() override { events.append(QStringLiteral("Deactivate")); }
};

TEST_F(FormTest, AWindowHearsWhenItBecomesAndStopsBeingTheActiveWindow)
{
    // These windows live on the stack and are not loaded through Windows.
    ActivationProbe a(QStringLiteral("A"));
    ActivationProbe b(QStringLiteral("B"));
    a.Show();
    b.Show();
    QApplication::setActiveWindow(&a);
    // Activation arrives through the event loop, so the test waits up to 2000 ms for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.events.contains(QStringLiteral("Activate")); }, 2000));
    a.events.clear();
    b.events.clear();
    QApplication::setActiveWindow(&b);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.events.contains(QStringLiteral("Activate")); }, 2000));
    // Making b active sends a exactly one Deactivate.
    EXPECT_EQ(a.events, QStringList { QStringLiteral("Deactivate") });
}

} // namespace
