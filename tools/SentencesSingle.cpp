#include "tools/SentencesSingle.h"

#include "core/Module1.h"
#include "core/SpokenSentences.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"
#include "tools/ToolReturn.h"

SentencesSingle::SentencesSingle()
    : Form(QStringLiteral("SentencesSingle"))
{
    setupControls();
}

void SentencesSingle::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);

    Combo2.Move(420, 420, 4500, 360);
    Combo2.setEnabled(false);
    Combo1.Move(5100, 420, 3000, 360);
    Combo1.setText(QStringLiteral("Search 搜索"));
    Combo1.setToolTip(QStringLiteral("Input a few English or Chinese words here to search the sentences you want."));
    Combo1.setEnabled(false);
    Command3.setCaption(QStringLiteral("Search"));
    Command3.Move(8250, 420, 1200, 360);
    Command3.setEnabled(false);
    Text1.setMultiLine(true);
    Text1.Move(420, 1020, 10710, 4500);
    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };
    Command6.setCaption(QStringLiteral("Close"));
    Command6.Move(330, 5760, 1335, 330);
    Command6.setEnabled(false);
    Command6.Click = [this] { Command6_Click(); };
    FenPeiTiao1.Move(3870, 5910, 6765, 225);
    FenPeiTiao1.setVisible(false);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void SentencesSingle::Form_Load()
{
    SetSpokenBar(*this, ActivitySentences, &FenPeiTiao1);
    if (SpokenLoaded)
        enableControls();
    else
        Timer1.setEnabled(true);
}

// Runs once, after the opener has shown the window.
void SentencesSingle::Timer1_Timer()
{
    Timer1.setEnabled(false);
    if (!SpokenLoaded)
        LoadSpokenScripts();
    Text1.setText(QString());
    FenPeiTiao1.setVisible(false);
    enableControls();
}

void SentencesSingle::enableControls()
{
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    Command3.setEnabled(true);
    Command6.setEnabled(true);
}

void SentencesSingle::Command6_Click()
{
    Windows::Unload(this);
}

void SentencesSingle::Form_Unload(int& Cancel)
{
    Timer1.setEnabled(false);
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Check2.setValue(1);
    ShowToolsMenu();
}

void SentencesSingle::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    LookupBox box;
    // No sentence is on show yet: with the automatic look-up cleared a single character shows nothing.
    box.SentenceShown = [] { return false; };
    SelectionLookup(*this, Text1, X, Y, box);
}
