#include "platform/ui/Windows.h"

#include "platform/base/Journal.h"
#include "platform/ui/Handlers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <algorithm>
#include <map>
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

struct Link {
    const Form* owner;
    std::function<void()> drop;
};

// Never destroyed: slots and windows that outlive main still take their links back.
std::map<Windows::LinkId, Link>& links()
{
    static auto* table = new std::map<Windows::LinkId, Link>();
    return *table;
}

// Takes the links of one window (or of all, for nullptr) out of the table, then runs
// their drops, oldest first; a drop may add or remove links.
void dropLinks(const Form* owner)
{
    std::vector<std::function<void()>> drops;
    auto& table = links();
    for (auto it = table.begin(); it != table.end();) {
        if (owner && it->second.owner != owner) {
            ++it;
            continue;
        }
        drops.push_back(std::move(it->second.drop));
        it = table.erase(it);
    }
    for (auto& drop : drops) {
        if (drop)
            drop();
    }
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
    RunHandler(form, "Form_Load", [form] { form->Form_Load(); });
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
    dropLinks(form);
    form->hide();
    // Its timers die with it: none may fire between the unload and the destruction.
    for (QObject* child : form->findChildren<QObject*>()) {
        if (auto* timer = dynamic_cast<Timer*>(child))
            timer->setEnabled(false);
    }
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
    // An unload stopped by an error leaves the window loaded, as a refusal does.
    if (!RunHandler(form, "Form_Unload", [&] { form->Form_Unload(cancel); }))
        cancel = 1;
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
        RunHandler(form, "Form_Unload", [&] { form->Form_Unload(cancel); });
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
    dropLinks(nullptr);
    for (auto& f : forms)
        delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unloading().clear();
}

LinkId AddLink(const Form& owner, std::function<void()> drop)
{
    static LinkId last = 0;
    links().emplace(++last, Link { &owner, std::move(drop) });
    return last;
}

void RemoveLink(LinkId id)
{
    links().erase(id);
}

int LinkCount(const Form* owner)
{
    const auto& table = links();
    return int(std::count_if(table.begin(), table.end(), [&](const auto& l) { return l.second.owner == owner; }));
}

int LinkCount()
{
    return int(links().size());
}

void DropLinks(const Form* owner)
{
    if (owner)
        dropLinks(owner);
}

} // namespace Windows
