#pragma once

// The settings record: record 1 of "Setting.zem" in the program folder, six
// little-endian 16-bit integers (screen mode, the four octets of the tutor's address,
// the tutor's port).

#include <QString>
#include <array>

struct SettingsRecord {
    qint16 ScreenMode = 0;
    std::array<qint16, 4> TutorAddress = { 0, 0, 0, 0 };
    qint16 TutorPort = 0;
};

// The tutor's port while the record holds none (0).
constexpr qint16 DefaultTutorPort = 1980;

QString SettingsFilePath();

// The tutor's address as the four octets joined by "." ("0.0.0.0" while unset).
QString TutorAddressText(const SettingsRecord& record);

// The tutor's port, the default one while the record holds none.
qint16 TutorPortOrDefault(const SettingsRecord& record);

// Reads record 1 without creating the file; missing bytes read as 0.
SettingsRecord ReadSettingsRecord();

// Writes record 1 over the first 12 bytes of the file, keeping any bytes after them,
// atomically. False when the file could not be read back or written.
bool WriteSettingsRecord(const SettingsRecord& record);
