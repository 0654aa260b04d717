// Preloaded into the real program by the window tests: acts as the learner on the program's own windows through the
// window-system input a platform delivers, on commands read from standard input, one a line:
//   windows                        prints "window <name> <native id> <exposed 0|1>" for every shown window, then "done"
//   click <window> <control> [i]   clicks the middle of the control so named (element i of an array), then "done"
//   close <window>                 closes the window as a window manager does, then "done"
// It prints "ready" once the lesson chooser is on screen, "shown <window>" for every window the program shows (an
// unnamed one as "?"), "pressed <window>" for every mouse press the program gets from the window system (a click made
// by another client), and "box: <text>" for any message box, which it closes.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace
{

void report(const QByteArray& line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}

QWidget* shownWindow(const QByteArray& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible() && w->windowHandle())
            return w;
    }
    return nullptr;
}

QWidget* control(QWidget* window, const QByteArray& name, int index)
{
    for (QWidget* c : window->findChildren<QWidget*>(QString::fromLatin1(name))) {
        const QVariant i = c->property("Index");
        if (index < 0 || (i.isValid() && i.toInt() == index))
            return c;
    }
    return nullptr;
}

void run(const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray command = words.value(0);
    if (command == "windows") {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->windowHandle() || w->objectName().isEmpty())
                continue;
            report("window " + w->objectName().toLatin1() + ' ' + QByteArray::number(quint64(w->winId()))
                + (w->windowHandle()->isExposed() ? " 1" : " 0"));
        }
    } else if (command == "click" && words.size() >= 3) {
        QWidget* window = shownWindow(words[1]);
        QWidget* target = window ? control(window, words[2], words.size() > 3 ? words[3].toInt() : -1) : nullptr;
        if (!target) {
            report("no " + words[1] + ' ' + words.value(2));
        } else {
            QTest::mouseClick(
                window->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(window, target->rect().center()));
        }
    } else if (command == "close" && words.size() >= 2) {
        if (QWidget* window = shownWindow(words[1]))
            window->windowHandle()->close();
        else
            report("no " + words[1]);
    } else {
        report("unknown " + line);
    }
    report("done");
}

void closeMessageBoxes()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            report("box: " + box->text().toUtf8());
            box->done(0);
        }
    }
}

// Tells the windows shown, and the presses that come from the window system, not those the driver makes itself.
class PressReporter : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
                const QByteArray name = widget->objectName().toLatin1();
                report("shown " + (name.isEmpty() ? QByteArray("?") : name));
            }
        }
        if (event->type() == QEvent::MouseButtonPress && !m_driving) {
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                const QWidget* form = QWidget::find(window->winId());
                report("pressed " + (form ? form->objectName().toLatin1() : QByteArray("?")));
            }
        }
        return false;
    }

public:
    bool m_driving = false;
};

void startDriver()
{
    if (qgetenv("TESSALY_DRIVE") != "windows")
        return;
    auto* presses = new PressReporter;
    presses->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(presses);

    auto* boxes = new QTimer(QCoreApplication::instance());
    QObject::connect(boxes, &QTimer::timeout, boxes, closeMessageBoxes);
    boxes->start(50);

    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, presses] {
        QWidget* chooser = shownWindow("Begin1");
        if (!chooser || !chooser->windowHandle()->isExposed())
            return;
        poll->stop();
        report("ready");
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
        auto* pending = new QByteArray;
        QObject::connect(input, &QSocketNotifier::activated, input, [input, pending, presses] {
            char buffer[512];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                input->setEnabled(false);
                return;
            }
            pending->append(buffer, n);
            qsizetype end;
            while ((end = pending->indexOf('\n')) >= 0) {
                const QByteArray line = pending->left(end);
                pending->remove(0, end + 1);
                presses->m_driving = true;
                run(line);
                presses->m_driving = false;
            }
        });
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
