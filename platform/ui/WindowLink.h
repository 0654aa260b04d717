#pragma once

#include "platform/ui/Windows.h"

#include <QHash>
#include <utility>

// A program-wide slot for a value that belongs to a window: the value stays until the
// window unloads, is destroyed or the registry resets, or until the slot is set again.
// An empty value (nullptr, an empty function) empties the slot. A function held here is
// called through a copy: the call may unload its window and so empty the slot.
template <class T> class WindowLink
{
public:
    WindowLink() = default;
    WindowLink(const WindowLink&) = delete;
    WindowLink& operator=(const WindowLink&) = delete;
    ~WindowLink() { Clear(); }

    void Set(const Form& owner, T value)
    {
        Clear();
        if (!value)
            return;
        m_value = std::move(value);
        m_id = Windows::AddLink(owner, [this] {
            m_id = 0;
            m_value = T {};
        });
    }

    void Clear()
    {
        if (m_id != 0)
            Windows::RemoveLink(std::exchange(m_id, 0));
        m_value = T {};
    }

    bool IsSet() const { return m_id != 0; }
    // The value, or an empty one.
    const T& Value() const { return m_value; }

private:
    T m_value {};
    Windows::LinkId m_id = 0;
};

// A table of such slots by key, like a dispatch table whose entries each belong to a window.
template <class Key, class T> class WindowLinkTable
{
public:
    WindowLinkTable() = default;
    WindowLinkTable(const WindowLinkTable&) = delete;
    WindowLinkTable& operator=(const WindowLinkTable&) = delete;
    ~WindowLinkTable() { Clear(); }

    void Set(const Form& owner, const Key& key, T value)
    {
        Remove(key);
        if (!value)
            return;
        const Windows::LinkId id = Windows::AddLink(owner, [this, key] { m_entries.remove(key); });
        m_entries.insert(key, { std::move(value), id });
    }

    void Remove(const Key& key)
    {
        const auto it = m_entries.constFind(key);
        if (it == m_entries.constEnd())
            return;
        const Windows::LinkId id = it->id;
        m_entries.erase(it);
        Windows::RemoveLink(id);
    }

    void Clear()
    {
        const auto entries = std::exchange(m_entries, {});
        for (const Entry& e : entries)
            Windows::RemoveLink(e.id);
    }

    bool Contains(const Key& key) const { return m_entries.contains(key); }
    // The value under key, or an empty one.
    T Value(const Key& key) const
    {
        const auto it = m_entries.constFind(key);
        return it == m_entries.constEnd() ? T {} : it->value;
    }

private:
    struct Entry {
        T value;
        Windows::LinkId id;
    };
    QHash<Key, Entry> m_entries;
};
