// Damaged "Study.zem" and "Setting.zem" of any length from 0 to 16 bytes: the program starts, reads each as its first
// record says (a progress naming no lesson or task is reported once and starts at the first task), shows the lesson
// chooser on a lesson of its list and the settings panel on one of its options, and leaves both files as they were.
#include "support/MsgBoxRecorder.h"
#include "support/ShellFixture.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/Setting.h"
#include "shell/StartOrNot.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace
{

// The fields of a record read from a file of these bytes: bytes missing read as 0.
qint16 fieldOf(const QByteArray& bytes, int index)
{
    QByteArray padded = bytes.left(2 * (index + 1));
    padded.append(QByteArray(2 * (index + 1) - padded.size(), '\0'));
    return qFromLittleEndian<qint16>(padded.constData() + 2 * index);
}

// Contents of a given length: random bytes, all bits set, and the extremes of a 16-bit field.
QList<QByteArray> contentsOfLength(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray noise(length, '\0');
    for (char& c : noise)
        c = char(random.bounded(256));
    QByteArray extremes(length, '\0');
    for (int i = 0; i < length; ++i)
        extremes[i] = i % 2 == 0 ? '\0' : (i % 4 == 1 ? '\x80' : '\x7F');
    return { noise, QByteArray(length, '\xFF'), extremes };
}

} // namespace

class DamagedStateFilesTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        makeLessonFolders();
    }
};

TEST_F(DamagedStateFilesTest, TheProgramStartsOnAnyContentAndLeavesTheFilesAsTheyWere)
{
    for (int length = 0; length <= 16; ++length) {
        const QList<QByteArray> progress = contentsOfLength(length, quint32(length));
        const QList<QByteArray> settings = contentsOfLength(length, quint32(100 + length));
        for (int k = 0; k < progress.size(); ++k) {
            const QByteArray study = progress.at(k);
            const QByteArray setting = settings.at((k + 1) % settings.size());
            SCOPED_TRACE(("Study.zem " + study.toHex(' ') + ", Setting.zem " + setting.toHex(' ')).toStdString());
            Windows::Reset();
            writeFile(QStringLiteral("Study.zem"), study);
            writeFile(QStringLiteral("Setting.zem"), setting);

            // The start-up: the backdrop's step reads the settings and loads the main menu, which reads the
            // progress; the menu then opens the lesson chooser (the course tables' loading is left out).
            MsgBoxRecorder boxes;
            Windows::Load<StartOrNot>();
            ASSERT_TRUE(FireTimer(Windows::Loaded<Background>()->Timer1));
            Begin& menu = *Windows::Loaded<Begin>();
            menu.Timer1.setEnabled(false);
            menu.Timer2_Timer();

            // Progress as its record says: a lesson of 0 is 1, and then a task of 0 is 1; a lesson outside 1-141 or
            // a task outside 0-7 warns and starts at lesson 1, task 1.
            qint16 lesson = fieldOf(study, 0) == 0 ? 1 : fieldOf(study, 0);
            qint16 task = fieldOf(study, 0) == 0 && fieldOf(study, 1) == 0 ? 1 : fieldOf(study, 1);
            const bool damaged = lesson < 1 || lesson > 141 || task < 0 || task > 7;
            if (damaged)
                lesson = task = 1;
            ASSERT_EQ(boxes.boxes.size(), damaged ? 1 : 0);
            if (damaged) {
                EXPECT_EQ(boxes.boxes.at(0).text, "The file " + path(QStringLiteral("Study.zem")) + " is corrupted!");
                EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
            }
            EXPECT_EQ(ProgressLesson, lesson);
            EXPECT_EQ(ProgressTask, task);
            Begin1& chooser = *Windows::Loaded<Begin1>();
            EXPECT_TRUE(chooser.Visible());
            EXPECT_EQ(chooser.Combo1.ListIndex(), qBound(0, lesson - 1, 139));

            // The backdrop shows for modes 0 and 1 only; the panel selects a damaged mode as "Hide".
            const qint16 mode = fieldOf(setting, 0);
            EXPECT_EQ(Windows::Loaded<Background>()->Visible(), mode == 0 || mode == 1);
            Setting& panel = Windows::Load<Setting>();
            EXPECT_TRUE(panel.Option1(mode >= 0 && mode <= 2 ? mode : 2).Value());
            Windows::Unload<Setting>();

            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), study);
            EXPECT_EQ(readFile(QStringLiteral("Setting.zem")), setting);
            EXPECT_EQ(allFiles(), (QStringList { QStringLiteral("Setting.zem"), QStringLiteral("Study.zem") }));
        }
    }
}
