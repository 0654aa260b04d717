#include "platform/ui/Services.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QTimeZone>

namespace
{

bool fontShowsChinese()
{
    // Passes when an installed font covers the character 时 (U+65F6).
    const QString probe(QChar(0x65F6));
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString& family : families) {
        if (FontCovers(QRawFont::fromFont(QFont(family), QFontDatabase::SimplifiedChinese), probe))
            return true;
    }
    return false;
}

PlatformServices realServices()
{
    PlatformServices s;
    s.screenSizeTwips = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize px = screen ? screen->size() : QSize(1024, 768);
        return QSize(PixelsToTwips(px.width()), PixelsToTwips(px.height()));
    };
    s.twipsPerPixelY = [] { return TwipsPerPixel; };
    s.now = [] {
        const FakeClock* clock = FakeClock::Current();
        return clock ? clock->Now() : QDateTime::currentDateTime();
    };
    s.timeZone = [] { return SystemTimeZone(QDateTime::currentDateTime()); };
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    s.setClipboardText = [](const QString& text) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    };
    s.displayCheck = [] { return fontShowsChinese(); };
    // Not quit(): it asks every window to close first, and a window whose unload is running ignores its close.
    s.quit = [] { QCoreApplication::exit(0); };
    s.applicationFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.chatAddress = [] { return QHostAddress(QHostAddress::AnyIPv4); };
    return s;
}

} // namespace

bool FontCovers(const QRawFont& font, const QString& text)
{
    if (!font.isValid())
        return false;
    // By code point: a character outside the basic plane is one surrogate pair.
    for (const char32_t c : text.toUcs4()) {
        if (!font.supportsCharacter(c))
            return false;
    }
    return true;
}

PlatformServices& Platform()
{
    static PlatformServices services = realServices();
    return services;
}

void ResetPlatformServices()
{
    Platform() = realServices();
}

TimeZoneInformation SystemTimeZone(const QDateTime& at)
{
    TimeZoneInformation info;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || !at.isValid()) {
        info.Result = -1;
        return info;
    }
    info.Bias = -zone.standardTimeOffset(at) / 60;
    info.StandardBias = 0;
    info.StandardName = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName).left(31);
    info.DaylightName = zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName).left(31);

    // A zone counts as keeping daylight time when it does so in the year around `at`;
    // one that kept it only in the past (China until 1991) has none.
    int daylightOffset = zone.isDaylightTime(at) ? zone.daylightTimeOffset(at) : 0;
    if (zone.hasTransitions()) {
        const QDateTime utc = at.toUTC();
        const QDateTime from(QDate(utc.date().year(), 1, 1), QTime(0, 0), Qt::UTC);
        for (const QTimeZone::OffsetData& t : zone.transitions(from, from.addYears(1))) {
            if (daylightOffset == 0 && t.daylightTimeOffset != 0)
                daylightOffset = t.daylightTimeOffset;
        }
    } else if (daylightOffset == 0 && zone.hasDaylightTime()) {
        daylightOffset = 3600;
    }
    if (daylightOffset == 0) {
        info.Result = 0;
        return info;
    }
    info.DaylightBias = -daylightOffset / 60;
    info.Result = zone.isDaylightTime(at) ? 2 : 1;
    return info;
}
