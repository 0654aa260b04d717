// The start-up on a real X server reaches the lesson chooser through the same windows with a window manager and
// without one, and without one it shows no window that waits for what only a window manager gives (a frame).
#include "DrivenWindows.h"

namespace
{

class StartOnXServerTest : public DrivenWindowsTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The windows the program showed until its chooser was on screen, in order, an unnamed one as "?".
    QStringList shownWindows() const
    {
        QStringList shown;
        for (const QByteArray& l : m_lines) {
            if (l.startsWith("shown "))
                shown << QString::fromLatin1(l.mid(6));
        }
        return shown;
    }
};

TEST_P(StartOnXServerTest, TheChooserIsReachedThroughTheLearnersWindowsAlone)
{
    const bool withWindowManager = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgram(withWindowManager));
    QStringList shown = shownWindows();
    // A window manager frames a probe the program shows once, to learn the frame; without one, nothing would ever
    // frame it and the program would wait for it in vain.
    if (withWindowManager)
        shown.removeAll(QStringLiteral("?"));
    EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), "Background Begin LoadData Begin1");

    const QMap<QString, xcb_window_t> onScreen = windows();
    EXPECT_EQ(onScreen.keys().join(QLatin1Char(' ')).toStdString(), "Background Begin Begin1");
}

INSTANTIATE_TEST_SUITE_P(WindowManager, StartOnXServerTest, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Openbox" : "None"; });

} // namespace
