#include "reading/ReadAloudWalk.h"

#include "core/Arrays.h"
#include "core/ui/Sound.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Windows.h"
#include "reading/Expressions_Related.h"
#include "reading/WordWalk.h"

#include <utility>

ReadAloudWalk::ReadAloudWalk(TextBox& text, CommandButton& start, Timer& pacing, std::function<void()> wordsPassed)
    : m_text(text)
    , m_start(start)
    , m_pacing(pacing)
    , m_wordsPassed(std::move(wordsPassed))
{
}

void ReadAloudWalk::Prepare()
{
    m_walkPhase = 1;
}

void ReadAloudWalk::Start()
{
    m_start.setEnabled(false);
    m_start.setCaption(QStringLiteral("Stop"));
    m_text.setSelStart(0);
    m_searchFrom = 1;
    m_scanPos = 1;
    m_textLength = qint16(qMin(int(m_text.Text().size()), int(MaxCount)));
    ReadAloudNextWord();
}

void ReadAloudWalk::ReadAloudNextWord()
{
    const WalkStep step = NextWalkWord(m_text.Text(), m_textLength, m_scanPos);
    m_scanPos = qint16(step.ScanPos);
    if (step.End)
        endWordWalk();
    else
        ShowWord(step.Word, step.Index, step.Source, step.Search);
}

// The word is selected from m_searchFrom on (which moves past it), so the highlight follows
// the walk even where the word also stands earlier in the text.
void ReadAloudWalk::ShowWord(const QString& word, int index, bool source, bool search)
{
    const int n = int(word.size());
    const QString sound = WalkedWordSyllables(word, index, source);
    m_scanPos = qint16(m_scanPos + n);

    const int at = int(m_text.Text().indexOf(word, qMax(0, m_searchFrom - 1)));
    if (at >= 0) {
        m_text.setSelStart(at);
        m_text.setSelLength(n);
        m_searchFrom = qint16(at + n + 1);
    }
    if (Expressions_Related* related = Windows::Loaded<Expressions_Related>())
        related->Common04(word, true, index, source, search);
    // A word with nothing to speak goes on after the pause, as a spoken one does.
    if (sound.isEmpty())
        m_pacing.setEnabled(true);
    else
        QueueSyllables(sound);
}

void ReadAloudWalk::SyllablesSpoken()
{
    if (m_start.Caption() == QLatin1String("Stop"))
        m_pacing.setEnabled(true);
}

void ReadAloudWalk::endWordWalk()
{
    m_walkPhase = 2;
    if (Expressions_Related* related = Windows::Loaded<Expressions_Related>())
        related->ClearRows();
    m_text.setSelStart(0);
    m_scanPos = 0;
    m_wordsPassed();
}

qint16 ReadAloudWalk::NextLine()
{
    return ++m_scanPos;
}
