#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

// Style codes and answers of the message box, as the program's windows use them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};

enum MsgBoxAnswer : int {
    vbOK = 1,
    vbCancel = 2,
    vbYes = 6,
    vbNo = 7,
};

// Shows a modal box and returns the button pressed.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// True while a box is on screen (a box a responder answers is never shown).
bool MsgBoxOnScreen();

// Tests answer every box through a responder; an empty function restores the real boxes.
using MsgBoxResponder = std::function<int(const QString& text, int style, const QString& title)>;
void SetMsgBoxResponder(MsgBoxResponder responder);

// How the real box shows a style: its icon, its buttons in order with their answers,
// and the index of the default button.
struct MsgBoxButton {
    QMessageBox::StandardButton button;
    int answer;
};
struct MsgBoxLayout {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<MsgBoxButton> buttons;
    int defaultIndex = 0;
};
MsgBoxLayout MsgBoxLayoutOf(int style);

// The answer of a box of this style closed with button `pressed` (an index into its
// layout's buttons), or closed without a button (-1, Esc): the last button's answer.
int MsgBoxAnswerOf(int style, int pressed);
