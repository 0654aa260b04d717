#include "core/SettingsFile.h"

#include "core/Module1.h"
#include "platform/base/RecordFile.h"

#include <QStringList>

QString SettingsFilePath()
{
    return AppFolder + QStringLiteral("Setting.zem");
}

SettingsRecord ReadSettingsRecord()
{
    const QList<qint16> fields = ReadRecordFields(SettingsFilePath(), 6);
    SettingsRecord record;
    record.ScreenMode = fields.at(0);
    for (int i = 0; i < 4; ++i)
        record.TutorAddress[std::size_t(i)] = fields.at(1 + i);
    record.TutorPort = fields.at(5);
    return record;
}

bool WriteSettingsRecord(const SettingsRecord& record)
{
    return WriteRecordFields(SettingsFilePath(),
        { record.ScreenMode, record.TutorAddress[0], record.TutorAddress[1], record.TutorAddress[2],
            record.TutorAddress[3], record.TutorPort });
}

QString TutorAddressText(const SettingsRecord& record)
{
    QStringList octets;
    for (const qint16 octet : record.TutorAddress)
        octets.append(QString::number(octet));
    return octets.join(QLatin1Char('.'));
}

qint16 TutorPortOrDefault(const SettingsRecord& record)
{
    return record.TutorPort == 0 ? DefaultTutorPort : record.TutorPort;
}
