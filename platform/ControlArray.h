#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <map>
#include <utility>

// A control array: controls of one kind under one name, reached by index as
// in SelectButton(i).  Indexes need not start at 0 or run without gaps.  A
// missing element (never added, or destroyed) is nullptr, and the helpers
// skip it, so a step on a missing element is skipped and never crashes.
//
// Every element carries the array's name as its object name and its index
// as the property "controlIndex", so that code which knows only the window
// finds an element by name (findArrayElement below).
template <typename T>
class ControlArray {
public:
    explicit ControlArray(QString name = QString()) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    // Adds (or replaces) the element at an index.
    void add(int index, T* control)
    {
        if (!control)
            return;
        control->setObjectName(m_name);
        control->setProperty("controlIndex", index);
        m_elements[index] = control;
    }

    T* at(int index) const
    {
        const auto it = m_elements.find(index);
        return it == m_elements.end() ? nullptr : it->second.data();
    }
    T* operator()(int index) const { return at(index); }
    bool contains(int index) const { return at(index) != nullptr; }

    // Runs fn(element) when the element exists; returns whether it ran.
    template <typename Fn>
    bool ifPresent(int index, Fn&& fn) const
    {
        T* control = at(index);
        if (!control)
            return false;
        fn(control);
        return true;
    }

    // Runs fn(index, element) for every existing element, in index order.
    template <typename Fn>
    void forEach(Fn&& fn) const
    {
        for (const auto& [index, control] : m_elements) {
            if (control)
                fn(index, control.data());
        }
    }

    // Connects a signal of every element to handler(index), as one event
    // handler receives the index of the element that raised it.
    template <typename Signal, typename Handler>
    void connectEach(Signal signal, const QObject* context, Handler handler) const
    {
        forEach([&](int index, T* control) {
            QObject::connect(control, signal, context, [handler, index] { handler(index); });
        });
    }

    int count() const
    {
        int n = 0;
        forEach([&n](int, T*) { ++n; });
        return n;
    }

private:
    QString m_name;
    std::map<int, QPointer<T>> m_elements;
};

// The element of the control array `name` with the index, among the
// children of `owner`; nullptr when there is none.
template <typename T>
T* findArrayElement(const QObject* owner, const QString& name, int index)
{
    if (!owner)
        return nullptr;
    const auto candidates = owner->findChildren<T*>(name);
    for (T* control : candidates) {
        const QVariant stored = control->property("controlIndex");
        if (stored.isValid() && stored.toInt() == index)
            return control;
    }
    return nullptr;
}
