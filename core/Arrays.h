#pragma once

#include <QtGlobal>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

// Tables indexed from 1, as the program's tables are. An index outside the table
// throws instead of reading past it.
template <class T> class Array1
{
public:
    T& operator()(int i) { return m_items.at(checked(i)); }
    const T& operator()(int i) const { return m_items.at(checked(i)); }

    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }
    void resize(int n) { m_items.resize(std::size_t(qMax(0, n))); }
    void append(const T& item) { m_items.push_back(item); }
    void append(T&& item) { m_items.push_back(std::move(item)); }
    void reserve(int n) { m_items.reserve(std::size_t(qMax(0, n))); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::size_t checked(int i) const
    {
        if (i < 1 || i > int(m_items.size()))
            throw std::out_of_range("index outside the table");
        return std::size_t(i - 1);
    }

    std::vector<T> m_items;
};

// A table of records indexed (field, entry): fields from 0, entries from 1.
template <class T, int Fields> class Array2
{
public:
    T& operator()(int field, int entry) { return m_entries.at(checkedEntry(entry)).at(checkedField(field)); }
    const T& operator()(int field, int entry) const
    {
        return m_entries.at(checkedEntry(entry)).at(checkedField(field));
    }

    int entries() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    void resizeEntries(int n) { m_entries.resize(std::size_t(qMax(0, n))); }
    void appendEntry(const std::array<T, Fields>& fields) { m_entries.push_back(fields); }
    void appendEntry(std::array<T, Fields>&& fields) { m_entries.push_back(std::move(fields)); }
    void reserve(int n) { m_entries.reserve(std::size_t(qMax(0, n))); }

private:
    static std::size_t checkedField(int field)
    {
        if (field < 0 || field >= Fields)
            throw std::out_of_range("field outside the record");
        return std::size_t(field);
    }
    std::size_t checkedEntry(int entry) const
    {
        if (entry < 1 || entry > int(m_entries.size()))
            throw std::out_of_range("entry outside the table");
        return std::size_t(entry - 1);
    }

    std::vector<std::array<T, Fields>> m_entries;
};

// Counts are 16-bit: they stop at 32,767 instead of wrapping.
constexpr qint16 MaxCount = 32767;

inline bool CountIsFull(qint16 count)
{
    return count >= MaxCount;
}
