// Lists and combo boxes run Click whenever ListIndex is set from code or the learner picks
// an entry, never when entries are added, and an editable combo keeps its text as typed.
#include "platform/ui/Controls.h"

#include "support/QtPrinters.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace
{

class ListControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        // The second argument is the style that the failure labels name: the drop-down list is
        // style 2 and the editable combo is style 0.
        dropDownList = new ComboBox(window.get(), 2);
        // All three controls share the same left edge and width, and their tops (150, 600, 1050)
        // step down so they don't overlap in the window.
        dropDownList->Move(150, 150, 3000, 315);
        editable = new ComboBox(window.get(), 0);
        editable->Move(150, 600, 3000, 315);
        list = new ListBox(window.get());
        list->Move(150, 1050, 3000, 1500);
        // The window is shown and activated so that the key clicks, mouse clicks and focus changes
        // in the later tests reach the controls.
        window->show();
        window->activateWindow();
    }

    // Runs a check on each kind of list control, with a label for failures.
    template <class Check> void forEachList(Check check)
    {
        check(*dropDownList, "combo, style 2");
        check(*editable, "combo, style 0");
        check(*list, "list box");
    }

    // The window is made in SetUp, and each control is built with it as parent; the three raw
    // pointers are only used while it lives.
    std::unique_ptr<QWidget> window;
    ComboBox* dropDownList = nullptr;
    ComboBox* editable = nullptr;
    ListBox* list = nullptr;
};

TEST_F(ListControlsTest, ListIndexSetFromCodeRunsClickEvenWhenUnchanged)
{
    // Each step sets ListIndex and gives the value expected back. With three entries, 3 and -7 are
    // out of range and read back as -1. The repeated 1 and -1 check that Click runs even when the
    // index does not change.
    struct {
        int set;
        int read;
    } const steps[] = { { 1, 1 }, { 1, 1 }, { 0, 0 }, { -1, -1 }, { -1, -1 }, { 2, 2 }, { 3, -1 }, { -7, -1 } };
    forEachList([&](auto& control, const char* kind) {
        for (const char* item : { "a", "b", "c" })
            control.AddItem(QString::fromLatin1(item));
        // -2 is no value ListIndex can return, so the check at 68 fails if Click never ran.
        int clicks = 0;
        int indexInClick = -2;
        control.Click = [&] {
            ++clicks;
            // ListIndex is read inside Click to prove the new index is already in place when Click
            // runs.
            indexInClick = control.ListIndex();
        };
        int expectedClicks = 0;
        for (const auto& step : steps) {
            control.setListIndex(step.set);
            EXPECT_EQ(control.ListIndex(), step.read) << kind << " set " << step.set;
            // Every step adds exactly one click, including repeats and out-of-range values: eight
            // steps give eight clicks.
            EXPECT_EQ(clicks, ++expectedClicks) << kind << " set " << step.set;
            EXPECT_EQ(indexInClick, step.read) << kind << " set " << step.set;
        }
        // Text follows the selected entry, so index 1 reads back as "b".
        control.setListIndex(1);
        EXPECT_EQ(control.Text(), QStringLiteral("b")) << kind;
    });
}

TEST_F(ListControlsTest, AddingEntriesSelectsNothingAndRunsNoClick)
{
    forEachList([&](auto& control, const char* kind) {
        int clicks = 0;
        control.Click = [&] { ++clicks; };
        control.AddItem(QStringLiteral("first"));
        control.AddItem(QStringLiteral("second"));
        EXPECT_EQ(control.ListIndex(), -1) << kind;
        EXPECT_EQ(control.ListCount(), 2) << kind;

        // An entry inserted above the selected one leaves the same entry selected.
        control.setListIndex(1);
        // The count is reset so the Click from setListIndex(1) is not counted against the inserts.
        clicks = 0;
        // Inserting at 0 pushes "second" from 1 to 2, and the selection moves with it (1 becomes
        // 2); "last" is appended at 3.
        control.AddItem(QStringLiteral("zeroth"), 0);
        control.AddItem(QStringLiteral("last"));
        EXPECT_EQ(control.ListIndex(), 2) << kind;
        EXPECT_EQ(control.List(2), QStringLiteral("second")) << kind;
        EXPECT_EQ(control.List(0), QStringLiteral("zeroth")) << kind;
        EXPECT_EQ(control.List(3), QStringLiteral("last")) << kind;
        EXPECT_EQ(clicks, 0) << kind;

        // Clear empties the list and resets ListIndex to -1, both without running Click.
        control.Clear();
        EXPECT_EQ(control.ListCount(), 0) << kind;
        EXPECT_EQ(control.ListIndex(), -1) << kind;
        EXPECT_EQ(clicks, 0) << kind;
    });
}

TEST_F(ListControlsTest, AddingAnEntryKeepsTheTextTypedInAnEditableCombo)
{
    editable->setFocus();
    QTest::keyClicks(editable, QStringLiteral("ni hao"));
    // The inserted entry equals the typed text, yet the control neither changes the text nor
    // selects the entry, so ListIndex stays -1.
    editable->AddItem(QStringLiteral("ni hao"), 0);
    EXPECT_EQ(editable->Text(), QStringLiteral("ni hao"));
    EXPECT_EQ(editable->ListIndex(), -1);
}

TEST_F(ListControlsTest, AnEditableComboNeverAddsTypedTextNorPicksAnEntryOnEnter)
{
    editable->AddItem(QStringLiteral("apple"));
    editable->AddItem(QStringLiteral("pear"));
    int clicks = 0;
    int changes = 0;
    editable->Click = [&] { ++clicks; };
    editable->Change = [&] { ++changes; };
    editable->setFocus();

    // "banana" is not in the list and "pear" is, so Return is checked both for adding an entry and
    // for picking one.
    for (const QString& typed : { QStringLiteral("banana"), QStringLiteral("pear") }) {
        // Clearing first makes each round's Text exactly what was typed in that round.
        editable->setText(QString());
        QTest::keyClicks(editable, typed);
        QTest::keyClick(editable, Qt::Key_Return);
        EXPECT_EQ(editable->ListCount(), 2) << typed.toStdString();
        EXPECT_EQ(editable->Text(), typed);
        EXPECT_EQ(editable->ListIndex(), -1) << typed.toStdString();
    }
    EXPECT_EQ(clicks, 0);
    // Typing raises Change, but only its presence is checked, not how many times it fires.
    EXPECT_GT(changes, 0);

    // Text set from code raises Change once, and not at all when it is the same.
    changes = 0;
    editable->setText(QStringLiteral("plum"));
    // Setting the same text a second time must not raise Change, which is why the count expected
    // is 1.
    editable->setText(QStringLiteral("plum"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editable->ListCount(), 2);
}

TEST_F(ListControlsTest, AnEditableComboNeverCompletesTypedTextFromItsList)
{
    // Each entry starts with one of the typed strings below ("25", "y"/"Y", "eat"), so any
    // completion would show up in the text or as selected text.
    for (const QString& entry : { QStringLiteral("250"), QStringLiteral("you"), QStringLiteral("eating") })
        editable->AddItem(entry);
    // The window is the active one, so the box has the focus as the learner types.
    QApplication::setActiveWindow(window.get());
    editable->setFocus();
    // Asserted because the checks below mean nothing if the keys never reach the box.
    ASSERT_TRUE(editable->hasFocus());
    for (const QString& typed :
        { QStringLiteral("25"), QStringLiteral("y"), QStringLiteral("Y"), QStringLiteral("eat") }) {
        editable->setText(QString());
        QTest::keyClicks(editable, typed);
        EXPECT_EQ(editable->Text(), typed);
        // An inline completion would appear as a selected tail in the line edit after the typed
        // part.
        EXPECT_FALSE(editable->lineEdit()->hasSelectedText()) << typed.toStdString();
        EXPECT_EQ(editable->ListIndex(), -1) << typed.toStdString();
    }
}

TEST_F(ListControlsTest, PickingAnEntryRunsClick)
{
    for (const char* item : { "a", "b", "c" }) {
        dropDownList->AddItem(QString::fromLatin1(item));
        list->AddItem(QString::fromLatin1(item));
    }
    int comboClicks = 0;
    int listClicks = 0;
    dropDownList->Click = [&] { ++comboClicks; };
    list->Click = [&] { ++listClicks; };

    dropDownList->setFocus();
    // The first Down from no selection picks entry 0 and the second picks entry 1; each one runs
    // Click, which makes 2.
    QTest::keyClick(dropDownList, Qt::Key_Down);
    EXPECT_EQ(dropDownList->ListIndex(), 0);
    QTest::keyClick(dropDownList, Qt::Key_Down);
    EXPECT_EQ(dropDownList->ListIndex(), 1);
    EXPECT_EQ(comboClicks, 2);

    // The row's rectangle is in viewport coordinates, so the mouse click goes to the viewport at
    // its centre.
    const QRect row = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(listClicks, 1);
}

TEST_F(ListControlsTest, AListTakingTheFocusSelectsNothing)
{
    list->AddItem(QStringLiteral("a"));
    list->AddItem(QStringLiteral("b"));
    int clicks = 0;
    list->Click = [&] { ++clicks; };
    // The focus-in event is sent directly, with the Tab reason, to imitate tabbing into the list
    // without depending on window focus.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focusIn);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListControlsTest, RemovingEntriesRunsNoClick)
{
    forEachList([&](auto& control, const char* kind) {
        for (const char* item : { "a", "b", "c" })
            control.AddItem(QString::fromLatin1(item));
        // The index is set before Click is hooked, so this selection's own Click is not counted.
        control.setListIndex(2);
        int clicks = 0;
        control.Click = [&] { ++clicks; };
        // Removing entry 0, which is above the selection, shifts it from 2 to 1; it still points
        // at "c".
        control.RemoveItem(0);
        EXPECT_EQ(control.ListCount(), 2) << kind;
        EXPECT_EQ(control.List(1), QStringLiteral("c")) << kind;
        EXPECT_EQ(control.ListIndex(), 1) << kind;
        EXPECT_EQ(clicks, 0) << kind;
    });
}

} // namespace
