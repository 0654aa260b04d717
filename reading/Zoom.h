#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"

// The magnifier: one character in a large font under its readings, each spoken when
// clicked or rested on. Loaded hidden at start-up; the look-ups fill, place and show it,
// and it hides as soon as it loses the activation.
class Zoom : public Form
{
public:
    Zoom();

    Label Label1 { this, "Label1" };
    // Label2(0) is the template of the readings; Label2(1) to Label2(ShownReadings) are loaded.
    ControlArray<Label> Label2 { this, "Label2", { 0 } };
    Shape Shape1 { this, "Shape1" };
    Timer Timer1 { this, "Timer1", 400, false };
    MMControl MMControl1 { this, "MMControl1" };

    qint16 ShownReadings = 0;
    qint16 HoverReading = 0;
    qint16 ShownEntry = 0;
    bool ReadingsFromIndex = false;
    QString GivenSyllable;

    // Builds the popup for one character: 0 not a Chinese character (nothing changes),
    // 1 found (its readings shown), 2 not in the character index (the character alone).
    int ChaZhao(const QString& hanzi);
    // Builds the popup for one character with the one reading given, and speaks it.
    void ShowPinYin(const QString& hanzi, const QString& pinyin);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Deactivate() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Label1_MouseMove(int Button, int Shift, float X, float Y);
    void Label2_Click(int Index);
    void Label2_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Timer1_Timer();

private:
    void setupControls();
    void clearReadings(const QString& hanzi);
    void addReading(int j, const QString& caption);
    void stretchFrame();
    void sizeToLabel1();
    void leaveReadings();
};
