#pragma once

#include "core/Arrays.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MMControl.h"
#include "reading/DictionarySearch.h"

// The dictionary: searches the course vocabulary by Chinese, English or pinyin, lists
// the hits, keeps a history of the words searched and shows the chosen entry with its
// pronunciation and example sentences. Loaded hidden after the loading window; the
// openers place it above the task and tool windows, and other windows search through
// Common01.
class Dictionary : public Form
{
public:
    Dictionary();

    ComboBox Combo1 { this, "Combo1", 0 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    // "Automatically": selections are looked up while it is ticked.
    CheckBox Check2 { this, "Check2" };
    ListView ListView1 { this, "ListView1" };
    TextBox Text1 { this, "Text1" };
    MMControl MMControl1 { this, "MMControl1" };

    QString LastWord;
    bool HasResults = false;
    bool DictionaryInactive = false;
    // Where the next Locate starts in Text1 (from 1).
    int LocateStart = 0;
    int LastFullMatch = 0;
    // The example lines of each row of the last search, built when the row is shown.
    Array1<QString> ExampleCache;

    // Searches word and shows the row that matches it; fullMatch -1 asks a Chinese word
    // to equal the entry (the vocabulary drill). A word just searched is not searched again.
    void Common01(const QString& word, int FullMatch);
    void PlayWave(const QString& path);
    void ExampleText(const QString& headword, int row);

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Combo1_Click();
    void Combo1_DblClick();
    void Combo1_GotFocus();
    // "Search".
    void Command1_Click();
    // "Locate": selects the next occurrence of the headword in the details.
    void Command2_Click();
    void ListView1_ItemClick(int Index);
    void MMControl1_Done(int NotifyCode);
    void Text1_MouseUp(int Button, int Shift, float X, float Y);

    // The rows of the last search with hits.
    const QList<ResultRow>& Rows() const { return m_rows; }

private:
    void setupControls();
    void AddHistory(const QString& word);
    void ClearSearch();
    void selectWholeSearch();

    QList<ResultRow> m_rows;
};

// The dictionary above a task or tool window is hidden.
void HideDictionary();

// Looks a word (characters, or pinyin with tone digits) up in the dictionary above the window.
void LookUpInDictionary(const QString& word);
