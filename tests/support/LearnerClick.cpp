#include "support/LearnerClick.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace
{

std::string describe(const QWidget* w)
{
    if (!w)
        return "nothing";
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!w->isWindow()) {
        const QWidget* top = w->window();
        name = (top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName())
            + QLatin1Char('.') + name;
    }
    return name.toStdString();
}

bool ownedBy(const QWindow* window, const QWindow* owner)
{
    for (const QWindow* w = window ? window->transientParent() : nullptr; w; w = w->transientParent())
        if (w == owner)
            return true;
    return false;
}

// The platform keeps no stacking order to ask, so a window counts as lying over another where the window manager
// keeps it there: one owned by it, one kept on top, or the active window.
const QWidget* windowAbove(const QWidget* top, const QPoint& global)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == top || !w->isVisible() || !w->frameGeometry().contains(global))
            continue;
        if (ownedBy(w->windowHandle(), top->windowHandle()) || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            || w == QApplication::activeWindow())
            return w;
    }
    return nullptr;
}

} // namespace

::testing::AssertionResult LearnerClick(QWidget& control)
{
    const std::string name = describe(&control);
    QWidget* top = control.window();
    if (!top->isVisible())
        return ::testing::AssertionFailure() << name << ": its window is not shown";
    if (!QTest::qWaitForWindowExposed(top))
        return ::testing::AssertionFailure() << name << ": its window is not exposed";
    if (!control.isVisible())
        return ::testing::AssertionFailure() << name << " is hidden";
    if (!control.isEnabled())
        return ::testing::AssertionFailure() << name << " is disabled";
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != top && !modal->isAncestorOf(top))
        return ::testing::AssertionFailure() << name << ": its window is blocked by the modal " << describe(modal);

    if (QApplication::activePopupWidget())
        return ::testing::AssertionFailure()
            << name << ": the popup " << describe(QApplication::activePopupWidget()) << " takes the click";
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return ::testing::AssertionFailure()
            << name << ": a mouse button is still held down (" << int(QGuiApplication::mouseButtons()) << ")";

    const QPoint centre = control.rect().center();
    const QPoint inWindow = control.mapTo(top, centre);
    QWidget* there = top->childAt(inWindow);
    if (there != &control)
        return ::testing::AssertionFailure() << name << " lies under " << describe(there ? there : top);
    if (const QWidget* over = windowAbove(top, control.mapToGlobal(centre)))
        return ::testing::AssertionFailure() << name << " lies under the window " << describe(over);

    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, inWindow);
    return ::testing::AssertionSuccess();
}
