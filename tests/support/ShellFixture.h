#pragma once

#include "support/FakePlayer.h"
#include "support/ProgramFixture.h"

#include "core/ui/Sound.h"
#include "course/maker/DataFileEncoder.h"
#include "platform/ui/Services.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QPixmap>

// A program on a 1024 x 768 screen in the zone of Beijing, with the fake player, a
// fixed clock and a counted quit; the temporary folder is the program's folder.
class ShellFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        Platform().screenSizeTwips = [] { return QSize(15360, 11520); };
        Platform().applicationFolder = [this] { return m_dir.path(); };
        Platform().now = [] { return QDateTime(QDate(2024, 1, 3), QTime(15, 7)); };
        Platform().timeZone = [] {
            TimeZoneInformation zone;
            zone.Bias = -480;
            zone.Result = 0;
            return zone;
        };
        Platform().displayCheck = [] { return true; };
        Platform().quit = [this] { ++quitCount; };
    }

    // A course file of the given lines, written as the course maker writes it.
    void writeDataFile(const QString& relative, const QStringList& lines, const QString& tag)
    {
        MakerRandom random(7);
        writeFile(relative, EncodeDataFile(lines.join(QStringLiteral("\r\n")), tag, random));
    }

    // Empty folders of the 140 lessons, so that a lesson without files reads as empty.
    void makeLessonFolders() const
    {
        for (int n = 1; n <= 140; ++n)
            QDir().mkpath(path(QStringLiteral("Lessons/Script/Lesson_%1").arg(n)));
    }

    void writeProgress(qint16 lesson, qint16 task)
    {
        QByteArray bytes(4, '\0');
        bytes[0] = char(lesson & 0xFF);
        bytes[1] = char((lesson >> 8) & 0xFF);
        bytes[2] = char(task & 0xFF);
        bytes[3] = char((task >> 8) & 0xFF);
        writeFile(QStringLiteral("Study.zem"), bytes);
    }

    static bool samePicture(const QPixmap& a, const QPixmap& b)
    {
        return a.isNull() ? b.isNull() : (!b.isNull() && a.cacheKey() == b.cacheKey());
    }

    FakePlayer player;
    int quitCount = 0;
};
