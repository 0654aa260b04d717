#include "tools/Figure.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SaveWarning.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "tools/ChineseNumbers.h"
#include "tools/NumberLists.h"

namespace
{

constexpr qint16 NumbersCode = 16;
constexpr quint32 Black = 0x0;
constexpr quint32 Red = 0xFF;
constexpr int CellWidth = 465;
constexpr int SecondRowDrop = 506;
constexpr int TwoRows = 16;

// The two history lists that CR LF cannot split: the typed text keeps to one line.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

Figure::Figure()
    : Form(QStringLiteral("Figure"))
{
    setupControls();
}

void Figure::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Numbers"));
    KeyPreview = true;

    Label2.Move(330, 300, 10800, 480);
    Label2.setWordWrap(true);
    Label2.setCaption(
        QStringLiteral("Here you can learn to speak numbers in  Chinese. Our excellent TTS engine can read "
                       "any numbers in Chinese for you."));

    const auto speakButton = [this](int k, int top) {
        Command2(k).setCaption(QStringLiteral("Text to Speech"));
        Command2(k).Move(7110, top, 1515, 345);
    };
    const auto clearButton = [this](int k, int top) {
        Command3(k).setCaption(QStringLiteral("Clear"));
        Command3(k).Move(8730, top, 915, 345);
    };
    Command2.on(&CommandButton::Click, [this](int Index) { Command2_Click(Index); });
    Command3.on(&CommandButton::Click, [this](int Index) { Command3_Click(Index); });

    Label3.Move(330, 1800, 2700, 255);
    Label3.setCaption(QStringLiteral("Cardinal Numbers and Decimals"));
    Combo2.Move(3180, 1755, 3750, 315);
    Combo2.Click = [this] { Combo2_Click(); };
    speakButton(0, 1740);
    clearButton(0, 1740);

    Label1.Move(330, 2340, 2700, 255);
    Label1.setCaption(QStringLiteral("Ordinal Numbers"));
    Combo3.Move(3180, 2295, 1500, 315);
    Combo3.Click = [this] { Combo3_Click(); };
    speakButton(1, 2280);

    Label8.Move(330, 2880, 2700, 255);
    Label8.setCaption(QStringLiteral("Percentages"));
    Combo6.Move(3180, 2835, 1500, 315);
    Combo6.Click = [this] { Combo6_Click(); };
    Label14.Move(4770, 2880, 300, 255);
    Label14.setCaption(QStringLiteral("%"));
    speakButton(3, 2820);

    Label13.Move(330, 3420, 2700, 255);
    Label13.setCaption(QStringLiteral("Telephone Numbers"));
    Combo12.Move(3180, 3375, 3750, 315);
    Combo12.Click = [this] { Combo12_Click(); };
    speakButton(6, 3360);
    clearButton(5, 3360);

    Label4.Move(3180, 4050, 7215, 255);
    Label4.setCaption(QStringLiteral("Corresponding Chinese writing (Clickable)"));
    Shape1.Move(3180, 4395, 7215, 1005);
    Shape1.setBorderColor(0x808080);

    Label5(0).setFont(QStringLiteral("Times New Roman"), 21.75, true);
    Label5(0).Move(4980, 4395, CellWidth, 480);
    Label5(0).setAutoSize(true);
    Label5(0).setVisible(false);
    Label5.on(&Label::Click, [this](int Index) { Label5_Click(Index); });

    Label6.setFont(QStringLiteral("Times New Roman"), 15.75);
    Label6.Move(3180, 4980, 7200, 375);
    Label6.setAlignment(Label::Center);

    Label7.Move(3180, 5520, 8100, 255);
    Label7.setCaption(QStringLiteral("Pay attention to the pronunciation of figure 1 in telephone numbers and the "
                                     "pronunciation of figure 2."));

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };
}

void Figure::Form_Load()
{
    RegisterCompletionStep(*this, NumbersCode, [this] { Play1(); });
    ListChanged[1] = false;
    ListChanged[2] = false;
    for (const QString& item : ReadNumberList(CardinalListPath()))
        Combo2.AddItem(item);
    for (int n = 1; n <= 100; ++n) {
        Combo3.AddItem(QString::number(n));
        Combo6.AddItem(QString::number(n));
    }
    // The window is not visible yet: these selections speak nothing.
    Combo3.setListIndex(0);
    Combo6.setListIndex(0);
    for (const QString& item : ReadNumberList(TelephoneListPath()))
        Combo12.AddItem(item);
}

void Figure::Form_Unload(int& Cancel)
{
    HideDictionary();
    CurrentTask = ActivityToolClosed;
    CloseSharedPlayer();
    ShownCode.clear();
    NumberCode.clear();
    CellCount = 0;
    SaveNumberLists();
    ShowToolsMenu();
}

void Figure::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command1_Click();
}

void Figure::Command1_Click()
{
    Windows::Unload(this);
}

void Figure::Command2_Click(int Index)
{
    ComboBox* box = nullptr;
    NumberCode.clear();
    Label6.setCaption(QString());
    switch (Index) {
    case 0: {
        box = &Combo2;
        const CardinalReading reading = CardinalCode(Combo2.Text());
        if (reading.Refusal != CardinalRefusal::None) {
            MsgBox(RefusalMessage(reading.Refusal), vbExclamation, QStringLiteral("Warning"));
            Combo2.setText(QString());
            Combo2.SetFocus();
            return;
        }
        NumberCode = reading.NumberCode;
        break;
    }
    case 1: {
        box = &Combo3;
        NumberCode = OrdinalCode(Combo3.Text());
        bool ok = false;
        const int n = Combo3.Text().toInt(&ok);
        Label6.setCaption(ok ? EnglishOrdinal(n) : QString());
        break;
    }
    case 3:
        box = &Combo6;
        NumberCode = PercentageCode(Combo6.Text());
        break;
    case 6:
        box = &Combo12;
        NumberCode = TelephoneCode(Combo12.Text());
        break;
    default:
        return;
    }
    ShowAndSpeak(NumberCode);
    if (box == &Combo2)
        remember(Combo2, 1);
    else if (box == &Combo12)
        remember(Combo12, 2);
}

void Figure::remember(ComboBox& box, int list)
{
    const QString text = oneLine(box.Text());
    for (int i = 0; i < box.ListCount(); ++i) {
        if (box.List(i) == text)
            return;
    }
    box.AddItem(text);
    ListChanged[list] = true;
}

void Figure::removeCells()
{
    // The template stays.
    for (int i : Label5.Indices()) {
        if (i != 0)
            Label5.Unload(i);
    }
}

void Figure::ShowAndSpeak(const QString& code)
{
    const bool rebuild = code != ShownCode;
    if (rebuild)
        removeCells();
    else {
        for (int i : Label5.Indices()) {
            if (i != 0)
                Label5(i).setForeColor(Black);
        }
    }

    PlayQueuePos = 0;
    PlayQueueCount = 0;
    PlayQueue.clear();
    if (code.isEmpty()) {
        // A sound still playing ends without a successor.
        CellCount = 0;
        ShownCode.clear();
        return;
    }

    const int n = int(code.size());
    CellCount = qint16(n);
    const Label& model = Label5(0);
    const int m1 = n / 2;
    const int m2 = n - m1;
    for (int i = 1; i <= n; ++i) {
        PlayQueue.appendEntry({ QString(), QString(code.at(i - 1)) });
        PlayQueueCount = qint16(i);
        if (!rebuild)
            continue;
        Label& cell = Label5.Load(i);
        cell.setCaption(CodeToHanzi(code.at(i - 1)));
        int left = 0;
        int top = model.Top();
        if (n < TwoRows) {
            left = i == 1 ? Shape1.Left() + (Shape1.Width() - CellWidth * n) / 2
                          : Label5(i - 1).Left() + Label5(i - 1).Width();
        } else if (i == 1) {
            left = Shape1.Left() + (Shape1.Width() - CellWidth * m1) / 2;
        } else if (i == m1 + 1) {
            left = Shape1.Left() + (Shape1.Width() - CellWidth * m2) / 2;
            top = model.Top() + SecondRowDrop;
        } else {
            left = Label5(i - 1).Left() + CellWidth;
            top = Label5(i - 1).Top();
        }
        cell.Move(left, top);
        cell.setVisible(true);
    }
    ShownCode = code;
    Play1();
}

void Figure::Play1()
{
    if (PlayQueuePos < PlayQueueCount && PlayQueuePos < PlayQueue.entries()) {
        ++PlayQueuePos;
        PlaySound(AppFolder + NumberRecording(PlayQueue(1, PlayQueuePos)), NumbersCode);
        if (Label5.Exists(PlayQueuePos))
            Label5(PlayQueuePos).setForeColor(Red);
        if (Label5.Exists(PlayQueuePos - 1))
            Label5(PlayQueuePos - 1).setForeColor(Black);
        return;
    }
    // After the last code no cell stays red.
    if (Label5.Exists(PlayQueuePos))
        Label5(PlayQueuePos).setForeColor(Black);
}

void Figure::Label5_Click(int Index)
{
    LookUpInDictionary(Label5(Index).Caption());
}

void Figure::Command3_Click(int Index)
{
    if (MsgBox(QStringLiteral("Do you really want to clear these numbers?"), vbYesNo + vbQuestion + vbDefaultButton2,
            QStringLiteral("Attention"))
        != vbYes)
        return;
    if (Index == 0) {
        if (!WriteNumberList(CardinalListPath(), {}))
            WarnNotSaved(CardinalListPath());
        Combo2.Clear();
    } else if (Index == 5) {
        Combo12.Clear();
        Combo12.AddItem(QStringLiteral("1"));
        Combo12.AddItem(QStringLiteral("86-0100-5550100"));
        if (!WriteNumberList(TelephoneListPath(), { QStringLiteral("1"), QStringLiteral("86-0100-5550100") }))
            WarnNotSaved(TelephoneListPath());
    }
}

void Figure::SaveNumberLists()
{
    const auto save = [](const QString& path, const ComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.ListCount(); ++i)
            items.append(box.List(i));
        if (!WriteNumberList(path, items))
            WarnNotSaved(path);
    };
    if (ListChanged[1])
        save(CardinalListPath(), Combo2);
    if (ListChanged[2])
        save(TelephoneListPath(), Combo12);
}

void Figure::Combo2_Click()
{
    Timer3.setEnabled(true);
}

void Figure::Combo12_Click()
{
    Timer4.setEnabled(true);
}

void Figure::Combo3_Click()
{
    if (Visible())
        Timer1.setEnabled(true);
}

void Figure::Combo6_Click()
{
    if (Visible())
        Timer2.setEnabled(true);
}

void Figure::Timer1_Timer()
{
    Timer1.setEnabled(false);
    Command2_Click(1);
}

void Figure::Timer2_Timer()
{
    Timer2.setEnabled(false);
    Command2_Click(3);
}

void Figure::Timer3_Timer()
{
    Timer3.setEnabled(false);
    Command2_Click(0);
}

void Figure::Timer4_Timer()
{
    Timer4.setEnabled(false);
    Command2_Click(6);
}
