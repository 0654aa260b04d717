#include "reading/Zoom.h"

Zoom::Zoom()
    : Form(QStringLiteral("Zoom"))
{
    setupControls();
}

void Zoom::setupControls()
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);

    Label1.setFont(QStringLiteral("Microsoft Sans Serif"), 72);
    Label1.Move(90, 0, 1440, 1620);
    Label2.setVisible(false);
    Label2.setFont(QStringLiteral("Times New Roman"), 21.75);
    Label2.setForeColor(0xC00000);
    Label2.Move(0, 45, 1620, 495);
}

void Zoom::Form_Load()
{
    MMControl1.setNotify(false);
    MMControl1.setWait(false);
    MMControl1.setShareable(false);
    MMControl1.setDeviceType(QStringLiteral("WaveAudio"));
    MMControl1.setTimeFormat(0);
    Label1.Move(90, Label2.Height());
    setClientSize(Label1.Width() + 180, Label2.Height() + Label1.Height());
}

void Zoom::Form_Unload(int& Cancel)
{
    MMControl1.Command(QStringLiteral("Close"));
}
