/*
 * The related-expressions window. Common02, Common03 and Common04 each compute rows by a different
 * relation and pass them to fill, which keeps m_rows, the list and Word_Number in step. Clicking a
 * row speaks it, like the dictionary's entry view, without cutting off the shared player. In task
 * 2 the click also runs the two callbacks that the typing window registered through
 * RegisterTypingCompanion; each runs only when it is set.
 */
#include "reading/Expressions_Related.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/Sound.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/WindowLink.h"

namespace
{

// Both callbacks are held as links of the typing window passed to RegisterTypingCompanion.
WindowLink<std::function<void()>> g_soundReloaded;
WindowLink<std::function<void()>> g_typingFocus;

void typingSoundReloaded()
{
    if (const auto step = g_soundReloaded.Value())
        step();
}

void focusTyping()
{
    if (const auto step = g_typingFocus.Value())
        step();
}

} // namespace

void RegisterTypingCompanion(const Form& typing, std::function<void()> soundReloaded, std::function<void()> focus)
{
    g_soundReloaded.Set(typing, std::move(soundReloaded));
    g_typingFocus.Set(typing, std::move(focus));
}

Expressions_Related::Expressions_Related()
    : Form(QStringLiteral("Expressions_Related"))
{
    setupControls();
}

void Expressions_Related::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
    setCaption(QStringLiteral("Related expressions"));

    ListView1.setFont(QStringLiteral("Times New Roman"), 12);
    ListView1.Move(2130, 150, 9270, 1545);
    ListView1.ItemClick = [this](int Index) { ListView1_Click(Index); };
}

void Expressions_Related::Form_Load()
{
    ListView1.AddColumn(QStringLiteral("Index"), 390);
    ListView1.AddColumn(QStringLiteral("Chinese"), 1560);
    ListView1.AddColumn(QStringLiteral("Pinyin"), 2200);
    ListView1.AddColumn(QStringLiteral("English"), 4800);
    ListView1.AddColumn(QStringLiteral("Pinyin1"), 0);
}

// The Index column counts from 1, and Word_Number is set to the row count that ListView1_Click
// checks.
void Expressions_Related::fill(const QList<RelatedRow>& rows)
{
    m_rows = rows;
    ListView1.ClearItems();
    QList<QStringList> items;
    for (int n = 1; n <= m_rows.size(); ++n) {
        const RelatedRow& r = m_rows.at(n - 1);
        items.append({ QString::number(n), r.Chinese, r.Pinyin, r.English, r.Pinyin1 });
    }
    ListView1.AddItems(items);
    Word_Number = qint16(m_rows.size());
}

void Expressions_Related::Common02(const QString& word, const QString& english)
{
    fill(NewWordRelations(word, english));
}

void Expressions_Related::Common03(const QString& word, bool withPinyin)
{
    fill(TypedCharacterRelations(word, withPinyin));
}

void Expressions_Related::Common04(const QString& word, bool withPinyin, int index, bool source, bool search)
{
    fill(WalkedWordRelations(word, withPinyin, index, source, search));
}

void Expressions_Related::ClearRows()
{
    fill({});
}

// Index counts from 0. A one-character row plays a single recording, while any other row queues
// its stripped Pinyin1 syllables. The typing window is told of the new sound only when one was
// started, but in task 2 it gets focus back after every click.
void Expressions_Related::ListView1_Click(int Index)
{
    if (Word_Number == 0 || Index < 0 || Index >= m_rows.size())
        return;
    const RelatedRow& row = m_rows.at(Index);
    const MMControl* shared = SharedPlayer();
    // A sound on the shared player is never cut off.
    if (!(shared && shared->Mode() == mciModePlay)) {
        if (StripPunct(row.Chinese).size() != 1) {
            QueueSyllables(StripPunct(row.Pinyin1));
        } else {
            const SyllableSound sound = SyllableSoundOf(row.Pinyin1);
            PlayingTone = sound.Tone;
            PlaySound(AppFolder + sound.File, 0);
        }
        if (CurrentTask == 2)
            typingSoundReloaded();
    }
    if (CurrentTask == 2)
        focusTyping();
}

// A click on the form itself also hands focus back to the typing window in task 2.
void Expressions_Related::Form_Click()
{
    if (CurrentTask == 2)
        focusTyping();
}
