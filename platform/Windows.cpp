#include "platform/Windows.h"

#include "platform/Journal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <unordered_map>
#include <vector>

namespace
{

struct Entry {
    std::type_index type;
    QPointer<Form> form;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

QSet<const Form*>& unloading()
{
    static QSet<const Form*> set;
    return set;
}

} // namespace

namespace Windows
{

Form* find(std::type_index type)
{
    // A window stays loaded while its unload runs: its handler may still refuse.
    for (const Entry& e : entries()) {
        if (e.type == type && e.form)
            return e.form;
    }
    return nullptr;
}

void add(std::type_index type, Form* form)
{
    auto& list = entries();
    std::erase_if(list, [&](const Entry& e) { return e.type == type; });
    list.push_back({ type, form });
}

void runLoad(Form* form)
{
    Journal(QStringLiteral("Load ") + form->Name());
    form->Form_Load();
}

bool IsUnloading(const Form* form)
{
    return unloading().contains(form);
}

namespace
{

// Takes an unloaded window out of the registry, hides it and destroys it from the event loop.
void dismiss(Form* form)
{
    Journal(QStringLiteral("Unload ") + form->Name());
    std::erase_if(entries(), [&](const Entry& e) { return e.form == form || !e.form; });
    form->hide();
    QObject::connect(form, &QObject::destroyed, [form] { unloading().remove(form); });
    form->deleteLater();
}

} // namespace

bool Unload(Form* form)
{
    if (!form || unloading().contains(form))
        return true;
    auto& list = entries();
    const bool registered = std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.form == form; });
    if (!registered)
        return true;
    const QPointer<Form> guard(form);
    int cancel = 0;
    unloading().insert(form);
    form->Form_Unload(cancel);
    if (!guard) {
        unloading().remove(form);
        return true;
    }
    if (cancel != 0) {
        unloading().remove(form);
        return false;
    }
    dismiss(form);
    return true;
}

void UnloadAll()
{
    auto& list = entries();
    // A window's unload may unload others or load new ones; the registry is read again each time.
    while (!list.empty()) {
        const QPointer<Form> form = list.back().form;
        if (!form) {
            list.pop_back();
            continue;
        }
        if (unloading().contains(form)) {
            std::erase_if(list, [&](const Entry& e) { return e.form == form; });
            continue;
        }
        int cancel = 0;
        unloading().insert(form);
        form->Form_Unload(cancel);
        if (form)
            dismiss(form);
    }
}

void Reset()
{
    auto& list = entries();
    std::vector<QPointer<Form>> forms;
    for (const Entry& e : list)
        forms.push_back(e.form);
    list.clear();
    for (auto& f : forms)
        delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unloading().clear();
}

} // namespace Windows
