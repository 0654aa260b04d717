#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace
{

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

MsgBoxLayout MsgBoxLayoutOf(int style)
{
    MsgBoxLayout layout;
    switch (style & 0x70) {
    case vbCritical:
        layout.icon = QMessageBox::Critical;
        break;
    case vbQuestion:
        layout.icon = QMessageBox::Question;
        break;
    case vbExclamation:
        layout.icon = QMessageBox::Warning;
        break;
    case vbInformation:
        layout.icon = QMessageBox::Information;
        break;
    default:
        layout.icon = QMessageBox::NoIcon;
        break;
    }
    switch (style & 0x7) {
    case vbOKCancel:
        layout.buttons = { { QMessageBox::Ok, vbOK }, { QMessageBox::Cancel, vbCancel } };
        break;
    case vbYesNo:
        layout.buttons = { { QMessageBox::Yes, vbYes }, { QMessageBox::No, vbNo } };
        break;
    default:
        layout.buttons = { { QMessageBox::Ok, vbOK } };
        break;
    }
    layout.defaultIndex = (style & vbDefaultButton2) && layout.buttons.size() > 1 ? 1 : 0;
    return layout;
}

int MsgBoxAnswerOf(int style, int pressed)
{
    const MsgBoxLayout layout = MsgBoxLayoutOf(style);
    if (pressed >= 0 && pressed < layout.buttons.size())
        return layout.buttons.at(pressed).answer;
    return layout.buttons.constLast().answer;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    if (responder())
        return responder()(text, style, title);

    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    // The learner can copy the text (an address, a file's path).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    const MsgBoxLayout layout = MsgBoxLayoutOf(style);
    box.setIcon(layout.icon);
    QList<QAbstractButton*> buttons;
    for (const MsgBoxButton& b : layout.buttons)
        buttons.append(box.addButton(b.button));
    box.setDefaultButton(static_cast<QPushButton*>(buttons.at(layout.defaultIndex)));
    box.setEscapeButton(buttons.constLast());
    box.exec();
    return MsgBoxAnswerOf(style, int(buttons.indexOf(box.clickedButton())));
}
