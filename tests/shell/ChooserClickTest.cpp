// A click presses a chooser button only where the learner can reach it: shown, enabled and not covered.
#include "support/ChooserFixture.h"
#include "support/LearnerClick.h"

#include "drills/Typing.h"

#include <QLabel>
#include <QWindow>

#include <functional>
#include <memory>

using ChooserClickTest = ChooserFixture;

TEST_F(ChooserClickTest, OnlyAButtonTheLearnerCanReachIsPressed)
{
    // Each case spoils button 1 in its own way and gives the text the click's message must
    // contain.
    struct Case {
        const char* name;
        // Spoils the button; returns what covers it, if anything.
        std::function<std::unique_ptr<QWidget>(Begin1&, CommandButton&)> spoil;
        // An empty refusal means the click must succeed and open Typing.
        const char* refusal;
    };
    const Case cases[] = {
        { "reachable", [](Begin1&, CommandButton&) { return std::unique_ptr<QWidget>(); }, "" },
        { "hidden",
            [](Begin1&, CommandButton& b) {
                b.hide();
                return std::unique_ptr<QWidget>();
            },
            "is hidden" },
        { "disabled",
            [](Begin1&, CommandButton& b) {
                b.setEnabled(false);
                return std::unique_ptr<QWidget>();
            },
            "is disabled" },
        { "under a label",
            [](Begin1& c, CommandButton& b) {
                // A label that is a child of the chooser, 4 pixels larger on each side and shown
                // over the button.
                auto cover = std::make_unique<QLabel>(&c);
                cover->setGeometry(b.geometry().adjusted(-4, -4, 4, 4));
                cover->show();
                return std::unique_ptr<QWidget>(std::move(cover));
            },
            "lies under" },
        { "under an owned window",
            [](Begin1& c, CommandButton& b) {
                // A top-level label with no parent, placed over the button in global coordinates.
                // winId() makes its native window, so windowHandle() is available to set the
                // chooser's window as transient parent.
                auto cover = std::make_unique<QLabel>();
                cover->setObjectName(QStringLiteral("Cover"));
                cover->setGeometry(QRect(b.mapToGlobal(QPoint()), b.size()).adjusted(-4, -4, 4, 4));
                cover->winId();
                cover->windowHandle()->setTransientParent(c.windowHandle());
                cover->show();
                return std::unique_ptr<QWidget>(std::move(cover));
            },
            "lies under the window Cover" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same pick and a fresh set of new words.
        pick(12, 12, 7);
        giveNewWords();
        CommandButton& button = chooser().Command1(1);
        // The cover lives until the end of this pass, so it is gone before the next case.
        const std::unique_ptr<QWidget> cover = c.spoil(chooser(), button);
        const ::testing::AssertionResult clicked = LearnerClick(button);
        const std::string refusal = c.refusal;
        EXPECT_EQ(bool(clicked), refusal.empty());
        EXPECT_NE(std::string(clicked.message()).find(refusal), std::string::npos) << clicked.message();
        EXPECT_EQ(Windows::IsLoaded<Typing>(), refusal.empty());
        if (Windows::IsLoaded<Typing>())
            Windows::Loaded<Typing>()->close();
        ASSERT_FALSE(Windows::IsLoaded<Typing>());
        // The button is restored for the next case, whatever this case did to it.
        button.show();
        button.setEnabled(true);
    }
}
