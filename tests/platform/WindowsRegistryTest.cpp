// Every window exists once: Load creates it on first use only, and Unload (which the window
// may refuse, and which a window-manager close goes through) destroys it.
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"

#include "support/QtPrinters.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <functional>

#include <gtest/gtest.h>

namespace
{

// What the probe windows did, shared by all instances of one kind.
struct ProbeRecord {
    // The counts add up over every instance of one Probe kind, across loads, unloads and
    // destruction.
    int constructed = 0;
    int loads = 0;
    int unloads = 0;
    // When set, Form_Unload sets Cancel.
    bool refuse = false;
    std::function<void()> onUnload;
};

// Each N is its own window type named with N. The record is static, so it survives the window's
// destruction and lets a test see how many times a kind was constructed across several loads.
template <int N> class Probe : public Form
{
public:
    Probe()
        : Form(QStringLiteral("Probe%1").arg(N))
    {
        ++record.constructed;
    }
    void Form_Load() override
    {
        ++record.loads;
        // The left edge depends on N: Probe2 moves to 3000, which is the Move the journal tests
        // expect.
        Move(1500 * N, 150, 600, 450);
    }
    void Form_Unload(int& Cancel) override
    {
        // The count rises before the refusal is applied, so a refused unload is counted as well.
        ++record.unloads;
        if (record.onUnload)
            record.onUnload();
        if (record.refuse)
            Cancel = 1;
    }
    static inline ProbeRecord record;
};

using ProbeA = Probe<1>;
using ProbeB = Probe<2>;
using ProbeC = Probe<3>;

// An accepted Unload leaves the window alive until the event loop runs its deferred deletion. This
// helper forces that deletion to happen right away.
void destroyUnloaded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowsRegistryTest : public ProgramFixture
{
protected:
    // The records are static and outlive each test, so they are reset here to start every test at
    // zero.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ProbeA::record = {};
        ProbeB::record = {};
        ProbeC::record = {};
    }
};

TEST_F(WindowsRegistryTest, LoadCreatesOnceAndRunsFormLoadOnce)
{
    StartJournal();
    ProbeA& first = Windows::Load<ProbeA>();
    ProbeA& second = Windows::Load<ProbeA>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ProbeA::record.constructed, 1);
    EXPECT_EQ(ProbeA::record.loads, 1);
    EXPECT_TRUE(first.isHidden()) << "loading does not show";
    // The second Load adds nothing to the journal, because Form_Load runs only on the first one.
    EXPECT_EQ(JournalEntries(),
        QStringList({ QStringLiteral("Load Probe1"), QStringLiteral("Move Probe1 1500 150 600 450") }));
}

TEST_F(WindowsRegistryTest, LookingAWindowUpNeverCreatesIt)
{
    EXPECT_EQ(Windows::Loaded<ProbeA>(), nullptr);
    EXPECT_FALSE(Windows::IsLoaded<ProbeA>());
    // Looking up or unloading a kind that was never loaded constructs nothing and runs no
    // Form_Unload.
    EXPECT_TRUE(Windows::Unload<ProbeA>()) << "unloading a window not loaded does nothing";
    EXPECT_EQ(ProbeA::record.constructed, 0);
    EXPECT_EQ(ProbeA::record.unloads, 0);

    ProbeA& loaded = Windows::Load<ProbeA>();
    EXPECT_EQ(Windows::Loaded<ProbeA>(), &loaded);
    EXPECT_EQ(Windows::Loaded<ProbeB>(), nullptr);
}

TEST_F(WindowsRegistryTest, ARefusedUnloadKeepsTheWindowLoadedAndVisible)
{
    ProbeA& window = Windows::Load<ProbeA>();
    window.Show();
    ProbeA::record.refuse = true;
    EXPECT_FALSE(Windows::Unload<ProbeA>());
    // No deletion was queued by the refused unload, so the same window is still registered
    // afterwards.
    destroyUnloaded();
    EXPECT_EQ(Windows::Loaded<ProbeA>(), &window);
    EXPECT_TRUE(window.isVisible());
    // IsUnloading is true only while an unload runs, and it goes back to false once the unload is
    // refused.
    EXPECT_FALSE(Windows::IsUnloading(&window));
    EXPECT_EQ(ProbeA::record.unloads, 1);

    // Asked again later, it may agree.
    ProbeA::record.refuse = false;
    EXPECT_TRUE(Windows::Unload<ProbeA>());
    EXPECT_EQ(Windows::Loaded<ProbeA>(), nullptr);
}

TEST_F(WindowsRegistryTest, AnAcceptedUnloadHidesAndDestroysTheWindowAndTheNextLoadStartsFresh)
{
    ProbeA& window = Windows::Load<ProbeA>();
    window.Show();
    QPointer<ProbeA> old(&window);
    // The window leaves the registry as soon as Unload returns, but the object itself stays alive
    // and hidden until the deferred deletion.
    EXPECT_TRUE(Windows::Unload(&window));
    EXPECT_EQ(Windows::Loaded<ProbeA>(), nullptr);
    ASSERT_TRUE(old) << "destroyed from the event loop, not inside the handler that unloads it";
    EXPECT_TRUE(old->isHidden());
    destroyUnloaded();
    EXPECT_FALSE(old);

    ProbeA& fresh = Windows::Load<ProbeA>();
    // A new object is constructed, so constructed and loads both reach 2.
    EXPECT_EQ(ProbeA::record.constructed, 2);
    EXPECT_EQ(ProbeA::record.loads, 2);
    EXPECT_EQ(Windows::Loaded<ProbeA>(), &fresh);
}

// An old window still waiting for deletion does not block a new Load. Its later destruction also
// leaves the new window registered.
TEST_F(WindowsRegistryTest, LoadingAgainBeforeTheOldWindowIsDestroyedGivesANewOne)
{
    ProbeA* old = &Windows::Load<ProbeA>();
    Windows::Unload<ProbeA>();
    ProbeA& fresh = Windows::Load<ProbeA>();
    EXPECT_NE(&fresh, old);
    destroyUnloaded();
    EXPECT_EQ(Windows::Loaded<ProbeA>(), &fresh);
    EXPECT_EQ(ProbeA::record.loads, 2);
}

// Both close() and a sent QCloseEvent reach Form_Unload. A refusal keeps the window shown and
// loaded, and an agreement removes it at once.
TEST_F(WindowsRegistryTest, AWindowManagerCloseGoesThroughTheUnload)
{
    struct {
        const char* how;
        std::function<void(Form&)> close;
    } const closes[] = {
        { "close()", [](Form& f) { f.close(); } },
        { "close event",
            [](Form& f) {
                QCloseEvent e;
                QCoreApplication::sendEvent(&f, &e);
            } },
    };
    for (const auto& c : closes) {
        ProbeA::record = {};
        ProbeA& window = Windows::Load<ProbeA>();
        window.Show();

        ProbeA::record.refuse = true;
        c.close(window);
        EXPECT_EQ(ProbeA::record.unloads, 1) << c.how;
        EXPECT_TRUE(window.isVisible()) << c.how;
        EXPECT_EQ(Windows::Loaded<ProbeA>(), &window) << c.how;

        ProbeA::record.refuse = false;
        QPointer<ProbeA> guard(&window);
        c.close(window);
        EXPECT_EQ(ProbeA::record.unloads, 2) << c.how;
        EXPECT_EQ(Windows::Loaded<ProbeA>(), nullptr) << c.how;
        destroyUnloaded();
        EXPECT_FALSE(guard) << c.how;
    }
}

// While Form_Unload runs, the window can still be found and is marked as unloading. Once the
// unload finishes, it is gone from the registry.
TEST_F(WindowsRegistryTest, AWindowIsStillLoadedWhileItsUnloadRuns)
{
    ProbeA& window = Windows::Load<ProbeA>();
    Form* seen = nullptr;
    bool unloading = false;
    ProbeA::record.onUnload = [&] {
        seen = Windows::Loaded<ProbeA>();
        unloading = Windows::IsUnloading(&window);
        // Loading it from its own unload does not make a second one.
        Windows::Load<ProbeA>();
    };
    EXPECT_TRUE(Windows::Unload<ProbeA>());
    EXPECT_EQ(seen, &window);
    EXPECT_TRUE(unloading);
    // The Load made from inside the unload returned the window being unloaded, so no second object
    // was constructed.
    EXPECT_EQ(ProbeA::record.constructed, 1);
    EXPECT_EQ(Windows::Loaded<ProbeA>(), nullptr);
}

// Unloading ProbeB from within ProbeA's Form_Unload works and runs ProbeB's own Form_Unload once.
TEST_F(WindowsRegistryTest, AnUnloadMayUnloadOtherWindows)
{
    Windows::Load<ProbeA>();
    Windows::Load<ProbeB>();
    ProbeA::record.onUnload = [] { Windows::Unload<ProbeB>(); };
    EXPECT_TRUE(Windows::Unload<ProbeA>());
    EXPECT_EQ(Windows::Loaded<ProbeA>(), nullptr);
    EXPECT_EQ(Windows::Loaded<ProbeB>(), nullptr);
    EXPECT_EQ(ProbeB::record.unloads, 1);
}

// Form_Unload runs in reverse load order, C then B then A. ProbeB's refusal is ignored, and all
// three windows end up unloaded.
TEST_F(WindowsRegistryTest, UnloadAllRunsEveryUnloadNewestFirstAndTakesNoRefusal)
{
    StartJournal();
    Windows::Load<ProbeA>();
    Windows::Load<ProbeB>();
    Windows::Load<ProbeC>();
    QStringList order;
    ProbeA::record.onUnload = [&] { order << QStringLiteral("A"); };
    ProbeB::record.onUnload = [&] { order << QStringLiteral("B"); };
    ProbeC::record.onUnload = [&] { order << QStringLiteral("C"); };
    ProbeB::record.refuse = true;
    Windows::UnloadAll();
    EXPECT_EQ(order, QStringList({ QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A") }));
    EXPECT_FALSE(Windows::IsLoaded<ProbeA>());
    EXPECT_FALSE(Windows::IsLoaded<ProbeB>());
    EXPECT_FALSE(Windows::IsLoaded<ProbeC>());
    const QStringList unloads = JournalEntries().filter(QStringLiteral("Unload"));
    EXPECT_EQ(unloads,
        QStringList(
            { QStringLiteral("Unload Probe3"), QStringLiteral("Unload Probe2"), QStringLiteral("Unload Probe1") }));
}

TEST_F(WindowsRegistryTest, TheJournalRecordsWindowOperationsInOrder)
{
    StartJournal();
    ProbeA& a = Windows::Load<ProbeA>();
    ProbeB& b = Windows::Load<ProbeB>();
    a.Show();
    // Showing with an owner still logs a plain Show entry.
    b.Show(&a);
    a.SetFocus();
    b.Hide();
    // setVisible(true) is logged as a Show, the same as Show().
    b.setVisible(true);
    // Move with two arguments keeps the 600 by 450 size that Form_Load set.
    a.Move(0, 0);
    Windows::Unload<ProbeB>();
    EXPECT_EQ(JournalEntries(),
        QStringList({
            QStringLiteral("Load Probe1"),
            QStringLiteral("Move Probe1 1500 150 600 450"),
            QStringLiteral("Load Probe2"),
            QStringLiteral("Move Probe2 3000 150 600 450"),
            QStringLiteral("Show Probe1"),
            QStringLiteral("Show Probe2"),
            QStringLiteral("Focus Probe1"),
            QStringLiteral("Hide Probe2"),
            QStringLiteral("Show Probe2"),
            QStringLiteral("Move Probe1 0 0 600 450"),
            QStringLiteral("Unload Probe2"),
        }));
}

// Changing the border style logs no Show or Hide, and the window stays visible.
TEST_F(WindowsRegistryTest, ANewBorderIsNotAShowOrHide)
{
    ProbeA& a = Windows::Load<ProbeA>();
    a.Show();
    StartJournal();
    a.setBorderStyle(0);
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(JournalEntries().isEmpty()) << JournalEntries().join(QStringLiteral(", ")).toStdString();
}

} // namespace
