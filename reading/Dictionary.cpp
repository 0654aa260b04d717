/*
 * The dictionary window. Common01 searches through the DictionarySearch functions, fills ListView1
 * and m_rows with the hits, and selects the chosen row through ListView1_ItemClick, which speaks
 * the row and writes its details into Text1. Example lines are built only when a row is shown,
 * into ExampleCache, which each new search empties. Locate walks Text1 from LocateStart, which the
 * search, the row view and Locate itself all move. Because Form_QueryUnload only hides the window,
 * Windows::Load finds this same instance again, with its history and last results.
 */
#include "reading/Dictionary.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "reading/SelectionLookup.h"
#include "reading/Zoom.h"

namespace
{

// Texts the code itself puts into the combo; Common01 treats them like empty input, so pressing
// Search on them searches nothing.
const QString SorryText = QStringLiteral("Sorry 对不起.");
const QString DesignText = QStringLiteral("Search  搜索");

// True only while a shared player exists and is playing; the entry view then stays silent rather
// than cut that sound off.
bool sharedPlayerPlaying()
{
    const MMControl* shared = SharedPlayer();
    return shared && shared->Mode() == mciModePlay;
}

} // namespace

// The controls are set up here, before Windows::Load runs Form_Load, which adds the list's
// columns.
Dictionary::Dictionary()
    : Form(QStringLiteral("Dictionary"))
{
    setupControls();
}

void Dictionary::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 2280);
    KeyPreview = true;
    TakesEnter = true;

    Combo1.Move(180, 810, 1590, 360);
    Combo1.setText(DesignText);
    Combo1.setToolTip(QStringLiteral(
        "Input a few Chinese characters or PinYins (such as ai4, guo2, dian4 etc.) or an English word here."));
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.DblClick = [this] { Combo1_DblClick(); };
    Combo1.GotFocus = [this] { Combo1_GotFocus(); };
    Command1.setCaption(QStringLiteral("Search"));
    Command1.Move(210, 1260, 795, 285);
    Command1.Click = [this] { Command1_Click(); };
    Command2.setCaption(QStringLiteral("Locate"));
    Command2.Move(1050, 1260, 765, 285);
    Command2.setEnabled(false);
    Command2.Click = [this] { Command2_Click(); };
    Check2.setCaption(QStringLiteral("Automatically"));
    Check2.Move(210, 1920, 1290, 195);
    Check2.setToolTip(QStringLiteral(" Automatically look up the text that is selected by the cursor."));
    Check2.setValue(1);
    ListView1.setFont(QStringLiteral("Times New Roman"), 12);
    ListView1.Move(2100, 90, 2520, 2115);
    ListView1.ItemClick = [this](int Index) { ListView1_ItemClick(Index); };
    Text1.setFont(QStringLiteral("Times New Roman"), 12);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.Move(4770, 90, 6690, 2115);
    Text1.setText(QStringLiteral("You can input a Chinese vocabulary, an Engish word or a Pinyin, \r\n"
                                 "such as wo3, in the search box.\r\n"));
    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };
    MMControl1.Done = [this](int code) { MMControl1_Done(code); };
}

// Closed from its title bar the dictionary is only hidden: it stays with its history for
// the look-ups of the window below it, and the next opener shows it again.
void Dictionary::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    Cancel = 1;
    Hide();
}

// Only the Chinese column gets a width; the other five are added with width 0.
void Dictionary::Form_Load()
{
    MMControl1.setUp(QStringLiteral("WaveAudio"));
    MMControl1.setNotify(true);
    ListView1.AddColumn(QStringLiteral("Index  序号"), 0);
    ListView1.AddColumn(QStringLiteral("Chinese  汉语"), 2160);
    ListView1.AddColumn(QStringLiteral("English  英语"), 0);
    ListView1.AddColumn(QStringLiteral("Pinyin  拼音"), 0);
    ListView1.AddColumn(QStringLiteral("Origin1"), 0);
    ListView1.AddColumn(QStringLiteral("Origin2"), 0);
}

void Dictionary::Form_Activate()
{
    DictionaryInactive = false;
}

// Leaving the window stops the dictionary's own player, and DictionaryInactive keeps Common01 from
// pulling focus back here.
void Dictionary::Form_Deactivate()
{
    DictionaryInactive = true;
    MMControl1.Close();
}

void Dictionary::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyReturn)
        Command1_Click();
    else if (KeyCode == vbKeyEscape)
        ClearSearch();
}

// An empty word, either of the two fixed texts, or the word just searched stops here with only the
// combo updated. LastWord is cleared when nothing is found, so the same word can then be searched
// again.
void Dictionary::Common01(const QString& word, int FullMatch)
{
    Combo1.setText(word);
    if (word.isEmpty() || word == SorryText || word == DesignText || word == LastWord) {
        if (!DictionaryInactive)
            Combo1.SetFocus();
        return;
    }
    ListView1.ClearItems();
    m_rows.clear();
    Text1.setSelStart(0);
    // Locate starts past the search word, so it skips the headword that opens the details; for "爱"
    // it starts at 2.
    LocateStart = int(word.size()) + 1;
    LastFullMatch = FullMatch;

    const QList<int> hits = SearchVocabulary(word, FullMatch);
    Text1.setText(QString());
    // With no hits the combo shows the sorry text and Locate stays disabled.
    if (hits.isEmpty()) {
        HasResults = false;
        Command2.setEnabled(false);
        Combo1.setText(SorryText);
        LastWord.clear();
        ExampleCache.clear();
        return;
    }

    QList<QStringList> items;
    items.reserve(hits.size());
    m_rows.reserve(hits.size());
    // The hits are numbered from 1 for the Index column, while m_rows keeps them from 0 in the
    // same order.
    for (int n = 1; n <= hits.size(); ++n) {
        const ResultRow row = ResultRowOf(n, hits.at(n - 1));
        items.append({ row.Index, row.Chinese, row.English, row.Pinyin, row.Origin1, row.Origin2 });
        m_rows.append(row);
    }
    ListView1.AddItems(items);
    HasResults = true;
    Command2.setEnabled(true);
    AddHistory(word);
    LastWord = word;
    ExampleCache.clear();
    // One empty slot per row, indexed from 1, which ExampleText fills when a row is shown.
    ExampleCache.resize(int(m_rows.size()));

    // Calling the item handler directly plays and shows the chosen row. When no row is chosen,
    // Text1 stays empty.
    const int chosen = ChooseRow(m_rows, word, VocabularyDrillOpen, OpenLesson);
    if (chosen >= 0) {
        ListView1.SelectItem(chosen);
        ListView1.EnsureVisible(chosen);
        ListView1_ItemClick(chosen);
    }
}

// Only words that found hits reach the history, and a word already listed is not added twice.
void Dictionary::AddHistory(const QString& word)
{
    for (int i = 0; i < Combo1.ListCount(); ++i)
        if (Combo1.List(i) == word)
            return;
    Combo1.AddItem(word);
}

void Dictionary::ClearSearch()
{
    Combo1.setText(QString());
    Combo1.SetFocus();
}

// The whole search text is selected on focus or double click, so typing replaces it.
void Dictionary::selectWholeSearch()
{
    Combo1.setSelection(0, int(Combo1.Text().size()));
}

void Dictionary::Combo1_Click()
{
    Command1_Click();
}

void Dictionary::Combo1_DblClick()
{
    selectWholeSearch();
}

void Dictionary::Combo1_GotFocus()
{
    selectWholeSearch();
}

void Dictionary::Command1_Click()
{
    Common01(TrimBlanks(Combo1.Text()), 0);
    Combo1.SetFocus();
}

// The search restarts just past the combo's text. If neither start finds the part, the caret goes
// to the start, and the next Locate begins from that restart point.
void Dictionary::Command2_Click()
{
    const int row = ListView1.SelectedIndex();
    if (!HasResults || row < 0 || row >= m_rows.size()) {
        Text1.setSelStart(0);
        return;
    }
    const int restart = int(Combo1.Text().size()) + 1;
    const LocateResult found = LocateHeadword(Text1.Text(), m_rows.at(row).Chinese, LocateStart, restart);
    if (!found.found) {
        LocateStart = restart;
        Text1.setSelStart(0);
        return;
    }
    Text1.setSelStart(found.selStart);
    Text1.setSelLength(found.selLength);
    // nextStart counts from 1 and lies one past the match's end. A part of length 1 found at index
    // 10 gives 12, so the next search begins at index 11.
    LocateStart = found.nextStart;
    Text1.SetFocus();
}

// The entry view: speaks the chosen row and writes its details.
void Dictionary::ListView1_ItemClick(int Index)
{
    if (!HasResults || Index < 0 || Index >= m_rows.size())
        return;
    const ResultRow& row = m_rows.at(Index);

    const Zoom* zoom = Windows::Loaded<Zoom>();
    // The view stays silent while the shared player plays, while Zoom is visible, or when
    // CurrentTask is 3 or 6.
    const bool silent = sharedPlayerPlaying() || (zoom && zoom->Visible()) || CurrentTask == 3 || CurrentTask == 6;
    if (!silent) {
        const EntrySound sound = EntrySoundOf(row);
        if (!sound.oneCharacter) {
            QueueSyllables(sound.syllables);
        } else {
            PlayingTone = sound.tone;
            if (!sound.file.isEmpty())
                PlayWave(AppFolder + sound.file);
            ShowTone(PlayingTone);
        }
    }

    if (HideExamples) {
        Text1.setText(EntryDetails(row, true, CurrentTask, QString()));
    } else {
        // Index is padded with blanks. Removing them leaves the row number from 1, which indexes
        // ExampleCache: "  3" gives r 3, which is m_rows.at(2).
        QString number = row.Index;
        number.remove(QLatin1Char(' '));
        const int r = LeadingNumber(number);
        ExampleText(row.Chinese, r);
        const QString examples = r >= 1 && r <= ExampleCache.size() ? ExampleCache(r) : QString();
        Text1.setText(EntryDetails(row, false, CurrentTask, examples));
    }
    LocateStart = int(row.Chinese.size()) + 1;
}

// A cached row is not built again. Because ExampleLines returns "0" when it finds nothing, even a
// row without examples is built only once.
void Dictionary::ExampleText(const QString& headword, int row)
{
    if (row < 1 || row > ExampleCache.size() || row > m_rows.size() || !ExampleCache(row).isEmpty())
        return;
    const int ownLesson = LeadingNumber(m_rows.at(row - 1).Origin2);
    ExampleCache(row) = ExampleLines(headword, ownLesson, LastFullMatch);
}

// Closing first lets a new file replace one still playing. Notify makes MMControl1_Done fire, and
// Done closes the device after a successful play.
void Dictionary::PlayWave(const QString& path)
{
    MMControl1.Close();
    MMControl1.setFileName(path);
    MMControl1.Open();
    MMControl1.setNotify(true);
    MMControl1.Play();
}

void Dictionary::MMControl1_Done(int NotifyCode)
{
    if (NotifyCode == mciSuccessful)
        MMControl1.Close();
}

void Dictionary::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    LookUpDetailsSelection(*this, X, Y);
}

// Does nothing when the dictionary is not loaded, and never creates it.
void HideDictionary()
{
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Hide();
}

// Creates and loads the dictionary on first use, then runs a part-of-word search (FullMatch 0).
void LookUpInDictionary(const QString& word)
{
    Windows::Load<Dictionary>().Common01(word, 0);
}
