#pragma once

#include "platform/Form.h"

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

} // namespace Windows
