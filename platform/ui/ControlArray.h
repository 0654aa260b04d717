#pragma once

#include "platform/ui/Controls.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// A control array: controls of one kind sharing a name and told apart by their Index,
// whose handlers take the Index first. A window declares it as a member, with the
// indices it has at design (they need not run on):
//
//     ControlArray<Label> Label2 { this, "Label2", { 0, 2, 3 } };
//     ControlArray<CommandButton> Command1 { this, "Command1", 0, 7 };   // 0 to 7
//
// and in setupControls places each element and wires the array's events once:
//
//     Label2(2).Move(420, 960, 1020, 195);
//     Command1.on(&CommandButton::Click, [this](int Index) { Command1_Click(Index); });
//     Label2.on(&Label::MouseMove, [this](int Index, int Button, int Shift, float X, float Y) { ... });
//
// Label2(k) of an index the array does not hold throws std::out_of_range (reported by
// RunHandler like any error in a handler). Elements made at run time with Load copy the
// design of the lowest element, start hidden and get the wired events.
template <class T> class ControlArray
{
public:
    ControlArray(QWidget* parent, const char* name, std::initializer_list<int> indices)
        : m_parent(parent)
        , m_name(QString::fromLatin1(name))
    {
        for (int index : indices)
            make(index);
    }
    ControlArray(QWidget* parent, const char* name, int first, int last)
        : m_parent(parent)
        , m_name(QString::fromLatin1(name))
    {
        for (int index = first; index <= last; ++index)
            make(index);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    QString Name() const { return m_name; }

    T& operator()(int Index) const
    {
        const auto found = m_elements.find(Index);
        if (found == m_elements.end())
            throw std::out_of_range(QStringLiteral("%1(%2): no such element").arg(m_name).arg(Index).toStdString());
        return *found->second;
    }
    bool Exists(int Index) const { return m_elements.count(Index) != 0; }
    int Count() const { return int(m_elements.size()); }
    // The lowest and highest index (0 and -1 for an empty array).
    int LBound() const { return m_elements.empty() ? 0 : m_elements.begin()->first; }
    int UBound() const { return m_elements.empty() ? -1 : m_elements.rbegin()->first; }
    QList<int> Indices() const
    {
        QList<int> list;
        for (const auto& element : m_elements)
            list.append(element.first);
        return list;
    }

    // Makes element Index at run time (it must not exist yet): placed, sized, coloured and
    // lettered as the lowest element, hidden, with the array's events.
    T& Load(int Index)
    {
        if (Exists(Index))
            throw std::out_of_range(QStringLiteral("%1(%2): already loaded").arg(m_name).arg(Index).toStdString());
        const T* design = m_elements.empty() ? nullptr : m_elements.begin()->second.get();
        T& element = make(Index);
        if (design)
            copyDesign(element, *design);
        element.hide();
        return element;
    }
    // Removes an element made by Load. It goes from the event loop, so a handler of the
    // element may unload it.
    void Unload(int Index)
    {
        const auto found = m_elements.find(Index);
        if (found == m_elements.end())
            throw std::out_of_range(QStringLiteral("%1(%2): no such element").arg(m_name).arg(Index).toStdString());
        T* element = found->second.release();
        m_elements.erase(found);
        element->hide();
        element->deleteLater();
    }

    // Wires an event of every element, now and loaded later, to a handler that takes the
    // element's Index before the event's own arguments.
    template <class Event, class Handler> void on(Event event, Handler handler)
    {
        auto wire = [event, handler](T& element, int index) {
            element.*event
                = [handler, index](auto&&... args) { handler(index, std::forward<decltype(args)>(args)...); };
        };
        for (auto& [index, element] : m_elements)
            wire(*element, index);
        m_wiring.push_back(wire);
    }

    // The elements in index order: for (Label& label : Label2) ...
    class iterator
    {
    public:
        using Base = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Base it)
            : m_it(it)
        {
        }
        T& operator*() const { return *m_it->second; }
        iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_it != other.m_it; }

    private:
        Base m_it;
    };
    iterator begin() const { return iterator(m_elements.begin()); }
    iterator end() const { return iterator(m_elements.end()); }

private:
    T& make(int index)
    {
        auto element = std::make_unique<T>(m_parent);
        element->setObjectName(m_name);
        element->setProperty("Index", index);
        T& made = *element;
        m_elements[index] = std::move(element);
        for (const auto& wire : m_wiring)
            wire(made, index);
        return made;
    }

    static void copyDesign(T& to, const T& from)
    {
        to.QWidget::setFont(from.font());
        to.setPalette(from.palette());
        to.setAutoFillBackground(from.autoFillBackground());
        to.setToolTip(from.toolTip());
        if constexpr (std::is_base_of_v<Label, T>) {
            to.setWordWrap(from.wordWrap());
            to.setAlignment(from.TextAlignment());
            to.setAutoSize(from.AutoSize());
        }
        to.setForeColor(from.ForeColor());
        to.Move(from.Left(), from.Top(), from.Width(), from.Height());
    }

    QWidget* m_parent;
    QString m_name;
    std::map<int, std::unique_ptr<T>> m_elements;
    std::vector<std::function<void(T&, int)>> m_wiring;
};
