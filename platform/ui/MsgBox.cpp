#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QWindow>

namespace
{

MsgBoxResponder& responder()
{
    static MsgBoxResponder r;
    return r;
}

// A key that answers a box ends there: the box closes as the key goes down, and its release,
// and the presses a held key repeats, would otherwise reach the window behind. Lives from the
// box's show until every key pressed in the box is up again.
class KeysEndInBox : public QObject
{
public:
    // A child of the application, so that one still waiting for a key's release at the end goes with it.
    explicit KeysEndInBox(QWidget* box)
        : QObject(qApp)
        , m_box(box)
    {
        qApp->installEventFilter(this);
    }

    // The box has closed.
    void boxClosed()
    {
        m_box = nullptr;
        if (m_down.isEmpty())
            delete this;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = type != QEvent::KeyRelease;
        if (inBox(watched)) {
            if (!key->isAutoRepeat()) {
                if (press)
                    m_down.insert(key->key());
                else
                    m_down.remove(key->key());
            }
            return false;
        }
        if (!m_down.contains(key->key()))
            return false;
        if (key->isAutoRepeat())
            return true;
        // Pressed anew: its release went elsewhere, the key is the window's again.
        if (press) {
            m_down.remove(key->key());
            endWhenDone();
            return false;
        }
        m_down.remove(key->key());
        endWhenDone();
        return true;
    }

private:
    bool inBox(QObject* watched) const
    {
        if (!m_box)
            return false;
        if (watched == m_box->windowHandle())
            return true;
        const auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget->window() == m_box;
    }

    void endWhenDone()
    {
        if (!m_box && m_down.isEmpty())
            deleteLater();
    }

    QWidget* m_box;
    QSet<int> m_down;
};

} // namespace

namespace
{
int boxesOnScreen = 0;
}

bool MsgBoxOnScreen()
{
    return boxesOnScreen > 0;
}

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
    auto* keys = new KeysEndInBox(&box);
    ++boxesOnScreen;
    box.exec();
    --boxesOnScreen;
    keys->boxClosed();
    return MsgBoxAnswerOf(style, int(buttons.indexOf(box.clickedButton())));
}
