// Each panel of the main menu is seen whole whenever it is shown, in the orders a learner shows and hides them (the
// start-up, each tool opened and closed in turn, one panel for the other), and stays whole over the menu when the
// learner clicks the menu, on a real X server with a window manager.
#include "DrivenWindows.h"

namespace
{

// The pixels that differ from the picture's commonest colour: a panel shown blank has next to none.
int drawnPixels(const QImage& picture)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[row[x] & 0xFFFFFF];
    }
    int most = 0;
    for (const int n : counts)
        most = qMax(most, n);
    return int(picture.width() * picture.height()) - most;
}

class PanelsPaintedTest : public DrivenWindowsTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(true)); }

    // Waits until the named window shows at least half of what its first whole picture showed; the first time, until
    // it shows something.
    void expectWhole(const QString& name, const std::string& step)
    {
        const QMap<QString, xcb_window_t> shown = windows();
        ASSERT_TRUE(shown.contains(name)) << name.toStdString() << " is not shown after " << step;
        ASSERT_TRUE(onScreen({ { name, shown.value(name) } })) << step;
        QElapsedTimer waited;
        waited.start();
        int drawn = 0;
        for (;;) {
            drawn = drawnPixels(m_x.image(shown.value(name)));
            const int first = m_firstDrawn.value(name, 0);
            if (first > 0 ? drawn * 2 >= first : drawn > 0)
                break;
            if (waited.elapsed() > HungRunMs)
                break;
            m_program.waitForReadyRead(20);
        }
        if (!m_firstDrawn.contains(name))
            m_firstDrawn.insert(name, drawn);
        ASSERT_GE(drawn * 2, m_firstDrawn.value(name)) << name.toStdString() << " shown blank after " << step << ": "
                                                       << drawn << " pixels drawn of " << m_firstDrawn.value(name);
    }

    // A real click on the main menu's left margin, where nothing answers it; true once the program has had it.
    bool clickMenu()
    {
        const auto [left, top] = m_x.origin(windows().value(QStringLiteral("Begin")));
        return m_x.click(left + 20, top + 300) && line("pressed", HungRunMs) == "pressed Begin";
    }

    QMap<QString, int> m_firstDrawn;
};

TEST_F(PanelsPaintedTest, EveryPanelIsPaintedWholeEachTimeItIsShown)
{
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin"), "the start-up"));
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the start-up"));
    ASSERT_TRUE(clickMenu());
    ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "a click on the menu"));
    const char* tools[] = { "Command7", "Command1", "Command2", "Command4", "Command3", "Command5", "Command6" };
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(drive("click Begin Image3 2"));
        ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin4"), "the tools item"));
        for (const char* tool : tools) {
            const std::string step = std::string("closing the tool of ") + tool;
            const QMap<QString, xcb_window_t> before = windows();
            ASSERT_TRUE(drive(QByteArray("click Begin4 ") + tool)) << step;
            // The tool's own windows go as a window manager closes them; the dictionary is hidden with them.
            const QMap<QString, xcb_window_t> opened = windows();
            for (auto it = opened.begin(); it != opened.end(); ++it) {
                if (!before.contains(it.key()) && it.key() != QLatin1String("Dictionary")) {
                    ASSERT_TRUE(drive("close " + it.key().toLatin1()));
                }
            }
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin"), step));
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin4"), step));
            ASSERT_TRUE(clickMenu());
            ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin4"), step + " and a click on the menu"));
        }
        ASSERT_TRUE(drive("click Begin Image3 1"));
        ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the lessons item"));
        ASSERT_TRUE(clickMenu());
        ASSERT_NO_FATAL_FAILURE(expectWhole(QStringLiteral("Begin1"), "the lessons item and a click on the menu"));
    }
}

} // namespace
