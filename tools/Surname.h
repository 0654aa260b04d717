#pragma once

#include "core/Arrays.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

// The surname table (activity 15): 189 surnames with their pinyin and famous bearers in a
// list that sorts by the column whose header is clicked, the order flipping at every
// click; a click on a row shows the surname large with its pinyin and speaks it from the
// syllable recordings of the pinyin chart.
class Surname : public Form
{
public:
    Surname();

    ListView ListView1 { this, "ListView1" };
    Label Label1 { this, "Label1" };
    Label Label3 { this, "Label3" };
    // (0) "Writing:", (1) "Phonetic symbol:".
    ControlArray<Label> Label2 { this, "Label2", 0, 1 };
    Label Label4 { this, "Label4" };
    CommandButton Command1 { this, "Command1" };
    // The delayed notice that the recordings are missing.
    Timer Timer1 { this, "Timer1", 800, false };

    struct SurnameRow {
        QString Surname;
        QString Pinyin; // dotted, tone-numbered
        QString Bearers;
    };
    // Filled at load and erased once the list is built.
    Array1<SurnameRow> SurnameTable;
    qint16 SurnameCount = 0;
    // The sound key of each row, in table order.
    Array1<QString> SurnameKeys;

    void AddSurname(const QString& surname, const QString& pinyin, const QString& bearers);
    // The row number right-aligned to three places, so that text order is number order.
    static QString IndexText(int n);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void ListView1_ItemClick(int Index);
    void ListView1_ColumnClick(int Column);
    void Command1_Click();
    void Timer1_Timer();

private:
    void setupControls();
};
