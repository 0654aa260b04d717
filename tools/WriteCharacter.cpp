#include "tools/WriteCharacter.h"

#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "tools/Samples.h"

namespace
{

constexpr quint32 PenColour = 0x800000;
constexpr int PenWidth = 9;

} // namespace

WriteCharacter::WriteCharacter()
    : Form(QStringLiteral("WriteCharacter"))
{
    setupControls();
}

void WriteCharacter::setupControls()
{
    setBorderStyle(1);
    setClientSize(7650, 6300);
    setCaption(QStringLiteral("Writing Chinese characters"));
    setBackColor(0xFFFFFF);
    setForeColor(PenColour);
    setDrawWidth(PenWidth);

    Label3.Move(330, 240, 6990, 480);
    Label3.setWordWrap(true);
    Label3.setCaption(QStringLiteral("You can learn to write Chinese words (characters) here. There are hundreds of "
                                     "samples on the right."));
    Label1.Move(330, 5160, 4200, 255);
    Label1.setCaption(QStringLiteral("Write  -  left click and drag the cursor"));
    Label2.Move(330, 5430, 4200, 255);
    Label2.setCaption(QStringLiteral("Clear  -  right click"));

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(5985, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };
}

void WriteCharacter::Form_MouseDown(int Button, int Shift, float X, float Y)
{
    if (Button == vbLeftButton) {
        PenDown = true;
        PSet(X, Y);
    } else {
        Cls();
    }
}

void WriteCharacter::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (PenDown)
        PSet(X, Y);
}

void WriteCharacter::Form_MouseUp(int Button, int Shift, float X, float Y)
{
    PenDown = false;
}

void WriteCharacter::Command1_Click()
{
    Windows::Unload(this);
}

void WriteCharacter::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    Windows::Unload<Samples>();
    ShowToolsMenu();
}
