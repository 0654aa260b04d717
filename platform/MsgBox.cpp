#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

MsgBoxResponder& responder()
{
    static MsgBoxResponder r;
    return r;
}

} // namespace

void SetMsgBoxResponder(MsgBoxResponder r)
{
    responder() = std::move(r);
}

int MsgBox(const QString& text, int style, const QString& title)
{
    if (responder())
        return responder()(text, style, title);

    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    int firstAnswer = vbOK;
    int secondAnswer = vbCancel;
    switch (style & 0x7) {
    case vbOKCancel:
        first = box.addButton(QMessageBox::Ok);
        second = box.addButton(QMessageBox::Cancel);
        break;
    case vbYesNo:
        first = box.addButton(QMessageBox::Yes);
        second = box.addButton(QMessageBox::No);
        firstAnswer = vbYes;
        secondAnswer = vbNo;
        break;
    default:
        first = box.addButton(QMessageBox::Ok);
        break;
    }
    box.setDefaultButton((style & vbDefaultButton2) && second ? second : first);
    box.exec();
    if (second && box.clickedButton() == second)
        return secondAnswer;
    if (second && !box.clickedButton())
        return secondAnswer;
    return firstAnswer;
}
