#include "support/MsgBoxKeys.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

MsgBoxKeys::MsgBoxKeys(Qt::Key key, int most)
    : m_key(key)
    , m_most(most)
{
    SetMsgBoxResponder({});
    qApp->installEventFilter(this);
}

MsgBoxKeys::~MsgBoxKeys()
{
    qApp->removeEventFilter(this);
    NoStrayMessageBoxes().SetUp();
}

void MsgBoxKeys::settle()
{
    QCoreApplication::processEvents();
}

bool MsgBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::Show) {
        // The style is not read back from the real box.
        boxes.append({ box->text(), 0, box->windowTitle() });
        m_owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        const QPointer<QMessageBox> shown(box);
        QMetaObject::invokeMethod(
            this, [this, shown] { press(shown); }, Qt::QueuedConnection);
    }
    return false;
}

void MsgBoxKeys::press(QMessageBox* box)
{
    if (!box || !box->isVisible())
        return;
    if (boxes.size() > m_most) {
        ADD_FAILURE() << "box after box: \"" << box->text().toStdString() << "\"";
        box->reject();
        return;
    }
    box->activateWindow();
    // The key comes up once the box is gone and the program has gone on from it.
    connect(box, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { release(); }, Qt::QueuedConnection);
    });
    m_down = m_key;
    QTest::keyPress(box->windowHandle(), m_key);
}

void MsgBoxKeys::release()
{
    const Qt::Key key = m_down;
    m_down = Qt::Key_unknown;
    // The window manager gives the focus back to the box's owner.
    if (!QApplication::activeWindow() && m_owner && m_owner->isVisible())
        QApplication::setActiveWindow(m_owner);
    if (QWidget* active = QApplication::activeWindow())
        QTest::keyRelease(active->windowHandle(), key);
}
