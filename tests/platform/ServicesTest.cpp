// The machine's services are replaceable and come back real on reset; the time-zone query
// reports daylight time the way the original system call did.
#include "platform/ui/Services.h"
#include "support/QtPrinters.h"

#include <QGuiApplication>
#include <QScreen>
#include <ctime>
#include <gtest/gtest.h>

namespace
{

// Each test that changes TZ gets the process's zone back afterwards, so a zone set by one case
// never reaches later tests.
class TimeZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Whether TZ was set is kept apart from its value, because putting back an empty TZ is not
        // the same as leaving it unset.
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        m_zone = qgetenv("TZ");
    }
    void TearDown() override
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        // The C library caches the zone, so tzset must follow the restore; without it later code
        // would still see the last zone used here.
        tzset();
    }
    static void useZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    bool m_hadZone = false;
    QByteArray m_zone;
};

// Bias is the minutes added to local time to get UTC: New York at UTC-5 gives 300, Berlin at UTC+1
// gives -60. Result is 1 in standard time, 2 in daylight time and 0 where the zone keeps none;
// Sydney's daylight time falls in January. A DaylightBias of -60 is an hour ahead, -30 is Lord
// Howe's half hour.
TEST_F(TimeZoneTest, TheSystemZoneMapsToResultAndBiases)
{
    struct {
        const char* zone;
        int month;
        int result;
        int bias;
        int daylightBias;
    } const cases[] = {
        { "America/New_York", 1, 1, 300, -60 },
        { "America/New_York", 7, 2, 300, -60 },
        { "Europe/Berlin", 1, 1, -60, -60 },
        { "Europe/Berlin", 7, 2, -60, -60 },
        { "Australia/Sydney", 1, 2, -600, -60 },
        { "Australia/Sydney", 7, 1, -600, -60 },
        { "Australia/Lord_Howe", 1, 2, -630, -30 },
        // China kept daylight time only until 1991: none now.
        { "Asia/Shanghai", 1, 0, -480, 0 },
        { "Asia/Shanghai", 7, 0, -480, 0 },
        { "Asia/Kolkata", 7, 0, -330, 0 },
        { "UTC", 7, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        useZone(c.zone);
        // Noon UTC on the 15th is far from any changeover, so each month lies wholly in one
        // season.
        const QDateTime at(QDate(2024, c.month, 15), QTime(12, 0), Qt::UTC);
        const TimeZoneInformation info = SystemTimeZone(at);
        EXPECT_EQ(info.Result, c.result) << c.zone << " month " << c.month;
        EXPECT_EQ(info.Bias, c.bias) << c.zone;
        EXPECT_EQ(info.StandardBias, 0) << c.zone;
        EXPECT_EQ(info.DaylightBias, c.daylightBias) << c.zone << " month " << c.month;
        EXPECT_LE(info.StandardName.size(), 31) << c.zone;
        EXPECT_LE(info.DaylightName.size(), 31) << c.zone;
    }
}

// The reset puts the real service back, and it reads the zone set just before it.
TEST_F(TimeZoneTest, TheRealServiceAsksTheSystemZoneNow)
{
    useZone("Asia/Shanghai");
    ResetPlatformServices();
    const TimeZoneInformation info = Platform().timeZone();
    EXPECT_EQ(info.Result, 0);
    EXPECT_EQ(info.Bias, -480);
}

class ServicesTest : public ::testing::Test
{
protected:
    // The replacements capture test locals by reference, so they must not outlive the test that
    // set them.
    void TearDown() override { ResetPlatformServices(); }
};

TEST_F(ServicesTest, ReplacedServicesComeBackRealOnReset)
{
    const QSize realScreen = Platform().screenSizeTwips();
    const QSize pixels = QGuiApplication::primaryScreen()->size();
    // The real size is the primary screen's pixels at 15 twips each, on both axes.
    EXPECT_EQ(realScreen, QSize(pixels.width() * 15, pixels.height() * 15));
    EXPECT_EQ(Platform().twipsPerPixelY(), 15);

    bool quitCalled = false;
    QString copied;
    Platform().screenSizeTwips = [] { return QSize(15360, 11520); };
    Platform().now = [] { return QDateTime(QDate(2007, 3, 1), QTime(8, 30)); };
    Platform().quit = [&] { quitCalled = true; };
    Platform().setClipboardText = [&](const QString& text) { copied = text; };
    Platform().displayCheck = [] { return false; };
    Platform().timeZone = [] {
        TimeZoneInformation info;
        info.Bias = 300;
        info.Result = 1;
        return info;
    };

    EXPECT_EQ(Platform().screenSizeTwips(), QSize(15360, 11520));
    EXPECT_EQ(Platform().now().time(), QTime(8, 30));
    Platform().quit();
    EXPECT_TRUE(quitCalled);
    Platform().setClipboardText(QStringLiteral("你好"));
    EXPECT_EQ(copied, QStringLiteral("你好"));
    EXPECT_FALSE(Platform().displayCheck());
    EXPECT_EQ(Platform().timeZone().Bias, 300);

    // After the reset each member is real again: the year check shows now() reads the clock rather
    // than the fixed value, and the application folder comes back non-empty with no trailing
    // slash.
    ResetPlatformServices();
    EXPECT_EQ(Platform().screenSizeTwips(), realScreen);
    EXPECT_GT(Platform().now().date().year(), 2020);
    EXPECT_TRUE(Platform().displayCheck());
    EXPECT_FALSE(Platform().applicationFolder().isEmpty());
    EXPECT_FALSE(Platform().applicationFolder().endsWith(QLatin1Char('/')));
}

TEST_F(ServicesTest, TheDisplayCheckPassesWithAFontForChinese)
{
    // This machine has a font covering 时 (U+65F6) installed.
    EXPECT_TRUE(Platform().displayCheck());
}

} // namespace
