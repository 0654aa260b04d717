#pragma once

#include "platform/ui/Form.h"

#include <QPointer>
#include <functional>
#include <typeindex>

// The registry of windows: every window exists once, created on first use.
// Load is idempotent; Unload may be refused by the window, destroys it (the next
// Load starts fresh) and is the only way a window closes.
namespace Windows
{

Form* find(std::type_index type);
void add(std::type_index type, Form* form);
void runLoad(Form* form);

// The window, created and loaded when it is not loaded yet.
template <class T> T& Load()
{
    if (Form* existing = find(typeid(T)))
        return static_cast<T&>(*existing);
    T* form = new T();
    add(typeid(T), form);
    runLoad(form);
    return *form;
}

// The window when it is loaded, else nullptr; never creates it.
template <class T> T* Loaded()
{
    return static_cast<T*>(find(typeid(T)));
}

template <class T> bool IsLoaded()
{
    return find(typeid(T)) != nullptr;
}

// Runs the window's unload; false when the window refused. While the unload runs the
// window is still loaded (Loaded finds it). An unloaded window leaves the registry, is
// hidden at once and destroyed when control returns to the event loop.
bool Unload(Form* form);

template <class T> bool Unload()
{
    if (Form* form = find(typeid(T)))
        return Unload(form);
    return true;
}

// Unloads every window still loaded, newest first: each one's unload runs (so it can
// save its files) but cannot refuse.
void UnloadAll();

// Destroys every window at once (tests, between cases).
void Reset();

// True from the start of the window's unload until it is destroyed (or refuses).
bool IsUnloading(const Form* form);

// Links: what the rest of the program holds of a window (a hook, a fill bar, a player,
// a step) is registered with the window that owns it. Its drop runs once, when the
// window has unloaded (after its Form_Unload, so the window's own unload still finds
// it), when the window is destroyed, or when the registry resets; RemoveLink takes a
// link back without running its drop. WindowLink.h holds the slots built on this.
using LinkId = quint64;
LinkId AddLink(const Form& owner, std::function<void()> drop);
void RemoveLink(LinkId id);
// The links still held for a window (it need not exist any more), and for all windows.
int LinkCount(const Form* owner);
int LinkCount();
// Runs the drops of a window's links now (a window being destroyed).
void DropLinks(const Form* owner);

} // namespace Windows
