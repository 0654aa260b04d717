// Preloaded into the real program by the exit-path tests: acts as the learner once the window named in
// TESSALY_DRIVE is on screen, through the same window-system input a platform delivers.
//   cancel           click "Cancel launching" on the start-up warning
//   close-warning    close the start-up warning as a window manager does
//   exit-item        click the main menu's Exit item
//   escape           press Esc in the main menu
//   close-backdrop   close the backdrop as a window manager does
//   close-menu       close the main menu as a window manager does
// It prints "acted" when it has acted and "box: <text>" for any message box, which it then closes, and "sound
// server: ..." when a connection to the sound server is closed once the application is gone: its thread may then be
// handling a message from the server, which crashes the program as it ends.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <dlfcn.h>

struct pa_context;

namespace
{

QWidget* shownForm(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible() && w->windowHandle()
            && w->windowHandle()->isExposed())
            return w;
    }
    return nullptr;
}

QAbstractButton* buttonWithText(QWidget* form, const QString& text)
{
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

void clickAt(QWidget* form, QPoint at)
{
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void report(const QByteArray& line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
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

// One attempt; true once the action has been taken.
bool act(const QByteArray& action)
{
    const bool onWarning = action == "cancel" || action == "close-warning";
    // The lesson chooser is shown last in the start-up: the main menu is then in use.
    QWidget* form = onWarning ? shownForm("StartOrNot") : (shownForm("Begin1") ? shownForm("Begin") : nullptr);
    if (!form)
        return false;
    if (action == "cancel") {
        QAbstractButton* cancel = buttonWithText(form, QStringLiteral("Cancel launching"));
        if (!cancel)
            return false;
        clickAt(form, cancel->mapTo(form, cancel->rect().center()));
    } else if (action == "close-warning" || action == "close-menu") {
        form->windowHandle()->close();
    } else if (action == "close-backdrop") {
        QWidget* backdrop = shownForm("Background");
        if (!backdrop)
            return false;
        backdrop->windowHandle()->close();
    } else if (action == "exit-item") {
        // The middle of the fifth item, at 3244 + 1500 and 7200 + 540 twips.
        clickAt(form, QPoint((3244 + 1500) / 15, (7200 + 540) / 15));
    } else if (action == "escape") {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form->windowHandle(), 2000))
            return false;
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    } else {
        report("unknown action " + action);
    }
    return true;
}

void startDriver()
{
    const QByteArray action = qgetenv("TESSALY_DRIVE");
    if (action.isEmpty())
        return;
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        closeMessageBoxes();
        if (!act(action))
            return;
        report("acted");
        poll->disconnect();
        poll->stop();
        QObject::connect(poll, &QTimer::timeout, poll, closeMessageBoxes);
        poll->start();
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)

// Stands before the sound library's own, to which it passes every call.
extern "C" void pa_context_disconnect(pa_context* context)
{
    if (!QCoreApplication::instance())
        report("sound server: connection closed after the application");
    using Disconnect = void (*)(pa_context*);
    static const auto next = reinterpret_cast<Disconnect>(dlsym(RTLD_NEXT, "pa_context_disconnect"));
    if (next)
        next(context);
}
