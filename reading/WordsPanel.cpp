/*
 * Lists the open lesson's new words and, on a click, speaks the word and selects it in the reading
 * text. Form_Load fills the list from WordTable, with a fifth column holding the tone-numbered
 * pinyin, which the click reads back. A one-unit word plays on the panel's own player and drives
 * the tone display; a longer one is queued syllable by syllable. The selection goes to the
 * listening window's text from lesson 81 on and to the reading window's text before that, and only
 * when that window is loaded.
 */
#include "reading/WordsPanel.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "reading/ListeningTV.h"
#include "reading/ReadingChecks.h"
#include "reading/RelatedRows.h"
#include "reading/Text.h"

namespace
{

// The lessons from here on are read in the listening window.
constexpr int FirstListeningLesson = 81;

} // namespace

WordsPanel::WordsPanel()
    : Form(QStringLiteral("WordsPanel"))
{
    setupControls();
}

void WordsPanel::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
    setCaption(QStringLiteral("New words"));

    ListView1.setFont(QStringLiteral("Times New Roman"), 12);
    ListView1.Move(120, 120, 11310, 1590);
    ListView1.ItemClick = [this](int Index) { ListView1_Click(Index); };
}

void WordsPanel::Form_Load()
{
    MMControl1.setUp(QStringLiteral("WaveAudio"));

    ListView1.AddColumn(QStringLiteral("Index"), 390);
    ListView1.AddColumn(QStringLiteral("Chinese"), 1560);
    ListView1.AddColumn(QStringLiteral("Pinyin"), 2210);
    ListView1.AddColumn(QStringLiteral("English"), 4845);
    // The zero width keeps this column out of sight. ListView1_Click reads it as column 4 for the
    // raw pinyin.
    ListView1.AddColumn(QStringLiteral("Pinyin1"), 0);
    QList<QStringList> rows;
    for (int i = 1; i <= qMin(int(WordCount), WordTable.entries()); ++i)
        rows.append(
            { QString::number(i), WordTable(0, i), ToneMarks(WordTable(2, i)), WordTable(1, i), WordTable(2, i) });
    ListView1.AddItems(rows);
}

// Another window of the program became active: a syllable still playing stops.
void WordsPanel::Form_Deactivate()
{
    MMControl1.Close();
}

void WordsPanel::PlayWave(const QString& path)
{
    MMControl1.Close();
    MMControl1.setFileName(path);
    MMControl1.Open();
    MMControl1.Play();
}

void WordsPanel::ListView1_Click(int Index)
{
    // Index is 0-based; k counts the rows up to and including the clicked one.
    const int k = Index + 1;
    if (Index < 0 || k > ListView1.ItemCount())
        return;
    // A recording or a word on the shared player is never cut off.
    if (const MMControl* shared = SharedPlayer(); shared && shared->Mode() == mciModePlay)
        return;

    const QString w = StripPunct(ListView1.ItemText(Index, 1));
    const QString q = ListView1.ItemText(Index, 4);
    if (w.size() == 1) {
        const SyllableSound sound = SyllableSoundOf(q);
        // PlayingTone is set before playing, because the backdrop's dot reads it on each step of
        // its path.
        PlayingTone = sound.Tone;
        PlayWave(AppFolder + sound.File);
        ShowTone(PlayingTone);
    } else {
        QueueSyllables(StripPunct(q));
    }

    TextBox* text1 = nullptr;
    if (OpenLesson >= FirstListeningLesson) {
        if (ListeningTV* tv = Windows::Loaded<ListeningTV>())
            text1 = &tv->Text1;
    } else if (Text* text = Windows::Loaded<Text>()) {
        text1 = &text->Text1;
    }
    if (!text1)
        return;
    // LocateListWord receives the Chinese of rows 0 to Index together with k.
    QStringList chinese;
    for (int i = 0; i < k; ++i)
        chinese.append(ListView1.ItemText(i, 1));
    const WordPlace place = LocateListWord(text1->Text(), chinese, k);
    if (!place.Found)
        return;
    text1->setSelStart(place.SelStart);
    text1->setSelLength(place.SelLength);
}
