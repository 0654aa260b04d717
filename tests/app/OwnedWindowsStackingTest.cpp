// A click on the backdrop leaves every window shown over it (main menu, its panel, a tool and the dictionary) above
// it on a real X server, with a window manager and without one.
#include "DrivenWindows.h"

namespace
{

// A point of the backdrop that no other window covers at any step.
constexpr int FreeX = 40;
constexpr int FreeY = 600;

class OwnedWindowsStackingTest : public DrivenWindowsTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(GetParam())); }

    // Clicks the backdrop where it is free and checks the stacking once the program has had the press.
    void clickBackdropAndCheck(const QStringList& expected)
    {
        const QMap<QString, xcb_window_t> shown = windows();
        for (const QString& name : expected)
            ASSERT_TRUE(shown.contains(name)) << name.toStdString() << " is not shown";
        ASSERT_TRUE(shown.contains(QStringLiteral("Background")));
        ASSERT_TRUE(onScreen(shown));
        ASSERT_TRUE(m_x.click(FreeX, FreeY)) << "xdotool failed (scripts/setup installs it)";
        ASSERT_EQ(line("pressed", HungRunMs), QByteArray("pressed Background"));
        // The program has handled the press and what followed from it.
        windows();
        const std::vector<xcb_window_t> order = m_x.stacking();
        const auto at = [&](xcb_window_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
        const auto backdrop = at(shown.value(QStringLiteral("Background")));
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            if (it.key() != QLatin1String("Background")) {
                EXPECT_GT(at(it.value()), backdrop) << it.key().toStdString() << " went under the backdrop";
            }
        }
    }
};
TEST_P(OwnedWindowsStackingTest, AClickOnTheBackdropLeavesTheWindowsShownOverItAboveIt)
{
    {
        SCOPED_TRACE("the main menu and the lesson chooser");
        clickBackdropAndCheck({ QStringLiteral("Begin"), QStringLiteral("Begin1") });
    }
    // The tools menu, then its first tool, the pinyin chart, under the dictionary.
    ASSERT_TRUE(drive("click Begin Image3 2"));
    ASSERT_TRUE(drive("click Begin4 Command7"));
    {
        SCOPED_TRACE("a tool and the dictionary");
        clickBackdropAndCheck({ QStringLiteral("Alphabet1"), QStringLiteral("Dictionary") });
    }
    ASSERT_TRUE(drive("click Alphabet1 Command1"));
    {
        SCOPED_TRACE("the main menu and the tools menu shown again");
        clickBackdropAndCheck({ QStringLiteral("Begin"), QStringLiteral("Begin4") });
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, OwnedWindowsStackingTest, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Openbox" : "None"; });

} // namespace
