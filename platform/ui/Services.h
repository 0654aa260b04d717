#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

// The local time zone as the operating system describes it. Biases are in minutes,
// UTC = local time + bias. Result: 0 no daylight saving known, 1 standard time,
// 2 daylight time, anything else a failure.
struct TimeZoneInformation {
    int Bias = 0;
    QString StandardName;
    int StandardBias = 0;
    QString DaylightName;
    int DaylightBias = 0;
    int Result = 0;
};

// Services of the machine behind small replaceable functions; tests swap in fakes.
struct PlatformServices {
    std::function<QSize()> screenSizeTwips; // the screen's width and height in twips
    std::function<int()> twipsPerPixelY; // the height of one screen pixel in twips
    std::function<QDateTime()> now; // local date and time (a FakeClock's while a test has one)
    std::function<TimeZoneInformation()> timeZone; // GetTimeZoneInformation
    std::function<bool(const QUrl&)> openUrl; // the shell's open verb
    std::function<void(const QString&)> setClipboardText;
    std::function<bool()> displayCheck; // an installed font can show Chinese
    std::function<void()> quit; // end the program
    std::function<QString()> applicationFolder; // the program's folder, without a trailing slash
    std::function<QHostAddress()> chatAddress; // the local address the tutor chat binds: every IPv4 address
};

PlatformServices& Platform();

// The font has a glyph for every character of text (the display check's test).
bool FontCovers(const QRawFont& font, const QString& text);

// Puts back the real services (tests call it between cases).
void ResetPlatformServices();

// The real time-zone query, usable by tests that check the mapping from the system zone.
TimeZoneInformation SystemTimeZone(const QDateTime& at);
