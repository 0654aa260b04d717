// A link held for a window ends when the window unloads, is destroyed or the registry resets, and never before.
#include "platform/ui/WindowLink.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>

#include <gtest/gtest.h>

namespace
{

// Each N gives a distinct Form type whose name ends in N, so the registry keeps OwnerA and OwnerB
// as separate windows. Form_Unload runs onUnload before it decides on refusal, so the hook sees
// the window while its unload is still under way.
template <int N> class Owner : public Form
{
public:
    Owner()
        : Form(QStringLiteral("Owner%1").arg(N))
    {
    }
    void Form_Unload(int& Cancel) override
    {
        if (onUnload)
            onUnload();
        // Setting Cancel to 1 refuses the unload, and Windows::Unload then returns false.
        if (refuse)
            Cancel = 1;
    }
    std::function<void()> onUnload;
    bool refuse = false;
};

using OwnerA = Owner<1>;
using OwnerB = Owner<2>;

// The hook and the table are fixture members so that they outlive the windows each test loads and
// unloads.
class WindowLinkTest : public ProgramFixture
{
protected:
    WindowLink<std::function<int()>> hook;
    // The table holds one link per int key, and each key is tied to the window it was last set
    // with.
    WindowLinkTable<int, std::function<int()>> table;
};

TEST_F(WindowLinkTest, ALinkEndsWhenItsWindowHasUnloaded)
{
    OwnerA& a = Windows::Load<OwnerA>();
    hook.Set(a, [] { return 1; });
    table.Set(a, 7, [] { return 7; });
    bool setDuringUnload = false;
    a.onUnload = [&] { setDuringUnload = hook.IsSet() && table.Contains(7); };
    // Two links: the hook plus key 7 of the table, both tied to window a.
    EXPECT_EQ(Windows::LinkCount(&a), 2);

    // The address is kept only to ask LinkCount about the window after it has gone; it is never
    // dereferenced.
    const Form* gone = &a;
    ASSERT_TRUE(Windows::Unload(&a));
    EXPECT_TRUE(setDuringUnload); // the window's own unload still finds its links
    EXPECT_FALSE(hook.IsSet());
    // An ended link yields an empty std::function, which converts to false.
    EXPECT_FALSE(hook.Value());
    EXPECT_FALSE(table.Contains(7));
    EXPECT_FALSE(table.Value(7));
    EXPECT_EQ(Windows::LinkCount(gone), 0);
    // With no argument, LinkCount counts the links of every window.
    EXPECT_EQ(Windows::LinkCount(), 0);
}

TEST_F(WindowLinkTest, ARefusedUnloadKeepsTheLinks)
{
    OwnerA& a = Windows::Load<OwnerA>();
    a.refuse = true;
    hook.Set(a, [] { return 1; });
    EXPECT_FALSE(Windows::Unload(&a));
    ASSERT_TRUE(hook.IsSet());
    EXPECT_EQ(hook.Value()(), 1);
}

TEST_F(WindowLinkTest, AResetOrADestroyedWindowEndsTheLinks)
{
    // The window ends its links through a reset, a delete and UnloadAll. Posted deferred deletes
    // are then run so that an unloaded window is really destroyed before the checks.
    const std::function<void(Form&)> ends[] = {
        [](Form&) { Windows::Reset(); },
        [](Form& f) { delete &f; },
        [](Form&) { Windows::UnloadAll(); },
    };
    for (const auto& end : ends) {
        Form& a = Windows::Load<OwnerA>();
        hook.Set(a, [] { return 1; });
        table.Set(a, 1, [] { return 1; });
        end(a);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(hook.IsSet());
        EXPECT_FALSE(table.Contains(1));
        EXPECT_EQ(Windows::LinkCount(), 0);
        // The reset empties the registry, so the next pass loads a fresh OwnerA.
        Windows::Reset();
    }
}

TEST_F(WindowLinkTest, AnotherWindowsUnloadLeavesTheLinkItTookOver)
{
    OwnerA& a = Windows::Load<OwnerA>();
    OwnerB& b = Windows::Load<OwnerB>();
    hook.Set(a, [] { return 1; });
    table.Set(a, 3, [] { return 1; });
    table.Set(a, 4, [] { return 1; });
    hook.Set(b, [] { return 2; });
    table.Set(b, 3, [] { return 2; });
    // Setting key 3 and the hook again for b moves those links to b, which leaves only key 4
    // counted for a.
    EXPECT_EQ(Windows::LinkCount(&a), 1);

    ASSERT_TRUE(Windows::Unload(&a));
    ASSERT_TRUE(hook.IsSet());
    EXPECT_EQ(hook.Value()(), 2);
    EXPECT_EQ(table.Value(3)(), 2);
    EXPECT_FALSE(table.Contains(4));

    ASSERT_TRUE(Windows::Unload(&b));
    EXPECT_FALSE(hook.IsSet());
    EXPECT_FALSE(table.Contains(3));
}

// Setting an empty function removes the link and does not keep it as an empty entry, as the counts
// of zero show.
TEST_F(WindowLinkTest, AnEmptyValueOrAClearEndsTheLinkAtOnce)
{
    OwnerA& a = Windows::Load<OwnerA>();
    hook.Set(a, [] { return 1; });
    hook.Set(a, {});
    EXPECT_FALSE(hook.IsSet());
    table.Set(a, 1, [] { return 1; });
    table.Set(a, 1, {});
    EXPECT_FALSE(table.Contains(1));
    EXPECT_EQ(Windows::LinkCount(&a), 0);

    hook.Set(a, [] { return 1; });
    table.Set(a, 1, [] { return 1; });
    table.Set(a, 2, [] { return 1; });
    hook.Clear();
    table.Remove(1);
    // After Clear and Remove(1), key 2 is the one link left.
    EXPECT_EQ(Windows::LinkCount(&a), 1);
    table.Clear();
    EXPECT_EQ(Windows::LinkCount(&a), 0);
}

// Destroying a WindowLink or a table drops its links from the registry, so the later Unload finds
// nothing to end.
TEST_F(WindowLinkTest, ASlotGoneBeforeItsWindowLeavesNoLink)
{
    OwnerA& a = Windows::Load<OwnerA>();
    {
        WindowLink<Form*> slot;
        slot.Set(a, &a);
        WindowLinkTable<int, Form*> table2;
        table2.Set(a, 1, &a);
        EXPECT_EQ(Windows::LinkCount(&a), 2);
    }
    EXPECT_EQ(Windows::LinkCount(&a), 0);
    EXPECT_TRUE(Windows::Unload(&a));
}

TEST_F(WindowLinkTest, AHookMayUnloadItsOwnWindow)
{
    OwnerA& a = Windows::Load<OwnerA>();
    QPointer<Form> guard(&a);
    hook.Set(a, [&a] {
        Windows::Unload(&a);
        return 5;
    });
    // The function is copied out before the call, because calling it unloads a and so ends the
    // link that stores it.
    const auto call = hook.Value();
    EXPECT_EQ(call(), 5);
    EXPECT_FALSE(hook.IsSet());
    EXPECT_FALSE(Windows::IsLoaded<OwnerA>());
}

TEST_F(WindowLinkTest, AnUnloadedWindowsTimersNoLongerFire)
{
    OwnerA& a = Windows::Load<OwnerA>();
    int ticks = 0;
    // The timer is a child of the window, so it lives on until the window's deferred deletion.
    auto* timer = new Timer(&a, 1, true);
    timer->onTimer = [&] { ++ticks; };
    ASSERT_TRUE(Windows::Unload(&a));
    // Until the event loop destroys it, the window still exists with its timer.
    EXPECT_FALSE(timer->Enabled());
    EXPECT_FALSE(timer->timer().isActive());
    EXPECT_EQ(ticks, 0);
    // The deferred deletion is run so the window and its timer are destroyed before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
