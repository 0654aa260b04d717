#include "platform/ui/Handlers.h"

#include "platform/base/Journal.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"

#include <QPointer>
#include <QThread>
#include <QVariant>
#include <exception>
#include <optional>
#include <vector>

namespace
{

// The event-loop level of each handler running now, outermost first.
std::vector<int>& running()
{
    static std::vector<int> levels;
    return levels;
}

// An error box is up: errors meanwhile (a timer ticking under the box) are only journalled.
bool g_errorShown = false;

const Form* windowOf(const QObject* source)
{
    for (const QObject* o = source; o; o = o->parent()) {
        if (const auto* form = dynamic_cast<const Form*>(o))
            return form;
    }
    return nullptr;
}

void report(const QObject* source, const char* event, const QString& what)
{
    const QString name = HandlerName(source, event);
    Journal(QStringLiteral("Error ") + name + QStringLiteral(": ") + what);
    if (g_errorShown)
        return;
    g_errorShown = true;
    MsgBox(QStringLiteral("An error stopped %1:\n%2\n\nThe program goes on.").arg(name, what), vbCritical,
        QStringLiteral("Error"));
    g_errorShown = false;
}

} // namespace

QString HandlerName(const QObject* source, const char* event)
{
    const Form* form = windowOf(source);
    QString name = form ? form->Name() + QLatin1Char('.') : QString();
    const QString eventName = QString::fromLatin1(event);
    if (source == form || eventName.startsWith(QLatin1String("Form_")))
        return name + eventName;
    const QString control = source ? source->objectName() : QString();
    name += (control.isEmpty() ? QStringLiteral("(control)") : control) + QLatin1Char('_') + eventName;
    const QVariant index = source ? source->property("Index") : QVariant();
    if (index.isValid())
        name += QStringLiteral("(%1)").arg(index.toInt());
    return name;
}

bool RunHandler(const QObject* source, const char* event, const std::function<void()>& handler)
{
    if (!handler)
        return true;
    auto& levels = running();
    const int level = QThread::currentThread()->loopLevel();
    // Called straight from a running handler's code: its error belongs to that handler.
    if (!levels.empty() && levels.back() == level) {
        handler();
        return true;
    }
    // The handler may destroy its control (a window reset); the name is read only if it is still there.
    const QPointer<QObject> guard(const_cast<QObject*>(source));
    levels.push_back(level);
    std::optional<QString> error;
    try {
        handler();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    levels.pop_back();
    // Reported once the handler is over: the box's own event loop may run other handlers.
    if (error)
        report(guard, event, *error);
    return !error;
}
