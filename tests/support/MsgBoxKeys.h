#pragma once

#include "support/MsgBoxRecorder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;

// Shows the program's real message boxes and answers each with one real key, as the learner
// does: the key goes down in the box, which closes on it, and comes up once the box has
// gone, in the window that has the focus then (the box's owner, where no window has it). After `most` boxes the next
// one fails the test and is closed without a key, so a box that keeps coming back cannot hang it.
class MsgBoxKeys : public QObject
{
public:
    explicit MsgBoxKeys(Qt::Key key, int most = 5);
    ~MsgBoxKeys() override;

    // The key for the boxes still to come.
    void setKey(Qt::Key key) { m_key = key; }
    // Delivers what is queued: the release of the last answering key.
    static void settle();

    QList<ShownBox> boxes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QMessageBox* box);
    void release();

    Qt::Key m_key;
    int m_most;
    // The window the last box was shown over.
    QPointer<QWidget> m_owner;
    // The key to lift once its box has gone.
    Qt::Key m_down = Qt::Key_unknown;
};
