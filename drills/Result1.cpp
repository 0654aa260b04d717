#include "drills/Result1.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "drills/Exercise3.h"
#include "platform/ui/Windows.h"

Result1::Result1()
    : Form(QStringLiteral("Result1"))
{
    setupControls();
}

void Result1::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
    setCaption(QStringLiteral("Kyes and Results"));

    ListView1.setObjectName(QStringLiteral("ListView1"));
    ListView1.Move(0, 0, 11550, 1830);
    ListView1.AddColumn(QStringLiteral("Index"), 390);
    ListView1.AddColumn(QStringLiteral("Chinese"), 1560);
    ListView1.AddColumn(QStringLiteral("English"), 7000);
    ListView1.ItemClick = [this](int) { ListView1_Click(); };
}

void Result1::Common01()
{
    m_rowEntries.clear();
    m_rowEntries.resize(BlankCount);
    QList<QStringList> rows;
    for (int k = 1; k <= BlankCount && k <= Blanks.size(); ++k) {
        const BlankEntry& blank = Blanks(k);
        QString verdict;
        if (blank.Given.isEmpty())
            verdict = QStringLiteral("___(Blank)  未填");
        else if (blank.Given == blank.Correct)
            verdict = QStringLiteral("Right  正确");
        else
            verdict = QStringLiteral("Your answer ") + blank.Given + QStringLiteral(" is wrong");
        rows.append({ QString::number(k), blank.Correct, verdict });
        for (int e = 1; e <= CharacterCount && e <= CharacterIndex.size(); ++e) {
            if (CharacterIndex(e).Char == blank.Correct) {
                m_rowEntries(k) = qint16(e);
                break;
            }
        }
    }
    ListView1.AddItems(rows);
}

// A row shows its blank in the text, once a candidate has been put into some blank.
void Result1::ListView1_Click()
{
    Exercise3* blanks = Windows::Loaded<Exercise3>();
    const int row = ListView1.SelectedIndex();
    if (!blanks || !blanks->ClickLe2 || row < 0)
        return;
    blanks->SelectBlank(ListView1.ItemText(row, 0).toInt());
    const int e = row + 1 <= m_rowEntries.size() ? m_rowEntries(row + 1) : 0;
    if (e < 1 || e > CharacterIndex.size() || CharacterIndex(e).Readings.isEmpty())
        return;
    const CharReading& R = CharacterIndex(e).Readings(1);
    PlayingTone = R.Tone;
    PlaySound(AppFolder + SyllableRecording(R.Letter, R.Syllable + R.SoundTone), 0);
}

// The list closes with the blanks window only: closed from its title bar it stays.
void Result1::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (Windows::IsLoaded<Exercise3>())
        Cancel = 1;
}

// The focus goes back to the backdrop; a backdrop that cannot take it keeps none.
void Result1::Form_Unload(int& Cancel)
{
    if (Form* backdrop = Backdrop())
        backdrop->SetFocus();
}
