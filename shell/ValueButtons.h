#pragma once

#include "library/NumberFormat.h"
#include "library/UnitFormat.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "shell/ValueEntry.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>

// The one way a window binds its value buttons to its values: per sub-topic
// (or calculator option) a row of {caption, member, kind} entries, button 0
// first, with the rules an entry goes through.  The row serves the button
// captions, valueKind (the value-entry heading), setValueLabels (each label
// formatted by its kind), the variable an entered value goes to and its
// range rules, so they can never disagree:
//
//     const ValueButton<DCpower> VandI[] = {
//         {"Voltage V", &DCpower::Voltage, &valueKinds::PositiveVoltage, {atMost(100)}},
//         {"Current I", &DCpower::Current, &valueKinds::Current}};
//
// A topic window names the row in its sub-topic table (shell/SubTopicRow.h)
// and ValueButtonForm (shell/ValueButtonForm.h) does the rest.
//
// A row may end with entries whose caption is null: values a button stores
// while the sub-topic keeps that button hidden (no caption, no label text).
//
// A window that keeps its values private defines the rows as static arrays
// inside its subTopicRows() member (see DcCurrent, SimpleDC), where the
// member pointers are in reach.
//
// A typed value is held as the decimal typed: a double (TypedValue), never
// a single, which holds about seven figures where the windows print more.
// A float field does not bind.
using TypedValue = double;

// Where a value button's value lives in its window: a member of the value
// type, a 16-bit whole-number member (an Integer field: an entry is rounded
// half to even, and one that does not fit is not stored), or a place an
// accessor gives (an element of an array member):
//     {"F1", &forceMagnitude<0>, &Newton}  with
//     template <int I> double& forceMagnitude(Machines& m) { return m.ForceMagnitude[I]; }
template <class Window, class T = TypedValue>
class ValueField {
public:
    constexpr ValueField() = default;
    constexpr ValueField(std::nullptr_t) {}
    constexpr ValueField(T Window::*member) : m_member(member) {}
    // A single would hold the typed value to about seven figures.
    ValueField(float Window::*) = delete;
    constexpr ValueField(int16_t Window::*whole)
        requires(!std::is_same_v<T, int16_t>)
        : m_whole(whole)
    {
    }
    constexpr ValueField(T& (*access)(Window&)) : m_access(access) {}

    explicit operator bool() const { return m_member || m_whole || m_access; }

    // The value's place when it has the value type; null for a whole number.
    T* place(Window& window) const
    {
        if (m_member)
            return &(window.*m_member);
        return m_access ? &m_access(window) : nullptr;
    }
    // The whole-number member; null for the others.
    int16_t* wholePlace(Window& window) const { return m_whole ? &(window.*m_whole) : nullptr; }

    double read(const Window& window) const
    {
        auto& w = const_cast<Window&>(window);
        if (const T* value = place(w))
            return static_cast<double>(*value);
        return m_whole ? static_cast<double>(window.*m_whole) : 0.0;
    }

private:
    T Window::*m_member = nullptr;
    int16_t Window::*m_whole = nullptr;
    T& (*m_access)(Window&) = nullptr;
};

// A value kind: the value-entry window's heading and the formatter of the
// value label.
struct ValueKind {
    const char* heading;
    void (*format)(double, QString&);
    // Calculators take an entered value of this kind as its magnitude.
    bool magnitude = false;
    // The figures the label shows of a value in use after an entry.
    TypedFigures figures = TypedFigures::All;
};

namespace valueKinds {
inline constexpr ValueKind PositiveVoltage{"Positive Voltage.", FormatVoltage};
inline constexpr ValueKind Voltage{"Voltage.", FormatVoltage};
inline constexpr ValueKind Current{"Current.", FormatCurrent};
inline constexpr ValueKind Resistance{"Resistance.", FormatResistance, true};
inline constexpr ValueKind Power{"Power.", FormatPower, true};

// The kinds of the AC calculators; each is taken as its magnitude except the
// angle, whose sign gives the sign of its sine.
inline void FormatFrequencyPrefixed(double hertz, QString& out) { FormatFrequency(hertz, out, 0); }
inline constexpr ValueKind Capacitance{"Capacitance.", FormatCapacitance, true};
inline constexpr ValueKind Inductance{"Inductance.", FormatInductance, true};
inline constexpr ValueKind Frequency{"Frequency.", FormatFrequencyPrefixed, true};
inline constexpr ValueKind Time{"Time.", FormatTime, true};
inline constexpr ValueKind Length{"Length.", FormatLength, true};
inline constexpr ValueKind Angle{"Angle.", FormatAngle};

// The kinds of the compound measures: grams, cubic centimetres, grams per
// cubic centimetre, miles and miles per hour.
inline constexpr ValueKind Weight{"Weight.", FormatMass};
inline constexpr ValueKind Volume{"Volume.", FormatVolume};
inline constexpr ValueKind Density{"Density.", FormatDensity};
inline constexpr ValueKind Distance{"Distance.", FormatMiles};
inline constexpr ValueKind Speed{"Speed.", FormatSpeedMph};
inline constexpr ValueKind PositiveAngle{"Positive Angle.", FormatAngle};

// Plain numbers: a fraction in full ("0.0#######") or, in the Rounded kinds,
// through the rounded display (FormatNumber).
inline void FormatDecimalExact(double value, QString& out) { FormatDecimal(value, out, 0); }
inline void FormatDecimalRounded(double value, QString& out) { FormatDecimal(value, out, -1); }
inline constexpr ValueKind Decimal{"Decimal No.", FormatDecimalExact};
inline constexpr ValueKind DecimalRounded{"Decimal No.", FormatDecimalRounded};
inline constexpr ValueKind PositiveDecimal{"Positive Decimal No.", FormatDecimalExact};
inline constexpr ValueKind PositiveDecimalRounded{"Positive Decimal No.", FormatDecimalRounded};
inline constexpr ValueKind PositiveInteger{"Positive Integer No.", FormatDecimalExact};
// Whole numbers of either sign, shown through the rounded display: (-80).
inline constexpr ValueKind Integer{"Integer No.", FormatDecimalRounded};

// Mechanics: forces (masses are Weight, above), speeds in cm/s and areas
// in cm².
inline constexpr ValueKind Newton{"Newton.", FormatForce};
inline constexpr ValueKind Velocity{"Velocity.", FormatVelocity};
inline constexpr ValueKind Area{"Area.", FormatArea};
} // namespace valueKinds

// A range rule of a value button, checked after an entry by the value-entry
// service's range check (its message "Input range limited." and the
// replaced value in the label):
//   AtMost          |value| <= limit, else limit with the value's sign;
//   AtLeast         |value| >= limit, else limit (0 and positives) or -limit
//                   ("... must be greater than ");
//   AtLeastOrEqual  |value| >= limit, else the limit ("... must be greater
//                   than or equal to ");
//   NotBelow        value >= -limit, else -limit, with the message;
//   NotBelowQuietly the same without a message.
enum class Limit : int8_t { None, AtMost, AtLeast, AtLeastOrEqual, NotBelow, NotBelowQuietly };

struct RangeRule {
    Limit limit = Limit::None;
    double value = 0;
};

constexpr RangeRule atMost(double limit) { return {Limit::AtMost, limit}; }
constexpr RangeRule atLeast(double limit) { return {Limit::AtLeast, limit}; }
constexpr RangeRule atLeastOrEqual(double limit) { return {Limit::AtLeastOrEqual, limit}; }
constexpr RangeRule notBelow(double limit) { return {Limit::NotBelow, limit}; }
constexpr RangeRule notBelowQuietly(double limit) { return {Limit::NotBelowQuietly, limit}; }

// The range check's mode of a rule (CheckInputValue, shell/ValueEntry.h);
// none for Limit::None.
constexpr std::optional<int16_t> rangeCheckMode(Limit limit)
{
    switch (limit) {
    case Limit::AtMost: return -1;
    case Limit::AtLeast: return 0;
    case Limit::AtLeastOrEqual: return 2;
    case Limit::NotBelow: return 3;
    case Limit::NotBelowQuietly: return 4;
    case Limit::None: break;
    }
    return std::nullopt;
}

// How an entry is taken before the range rules: as typed (a number beyond
// the program's range leaves the value as it was), as its
// magnitude, strictly (the whole entered text must be one number, else the
// value stays as it was), or as a count: the magnitude rounded half to even
// to a whole number, kept only within the 16-bit range.
enum class Entry : int8_t { AsTyped, Magnitude, Strict, Count };

// One value button: its caption, the variable it sets, its kind, and the
// rules an entry goes through, in order: `entry`, then `rules` (up to three,
// in the order given), then `check`, a named function for a rule that
// depends on another value (such as "at most the supply voltage").
template <class Window, class T = TypedValue>
struct ValueButton {
    const char* caption = nullptr;
    ValueField<Window, T> member{};
    const ValueKind* kind = nullptr;
    std::array<RangeRule, 3> rules{};
    Entry entry = Entry::AsTyped;
    void (*check)(Window&) = nullptr;
};

// A view of one row of value buttons.  Indexes outside the row are buttons
// without a value: no caption, no kind, no label text, nowhere to store.
template <class Window, class T = TypedValue>
class ValueButtons {
public:
    using Button = ValueButton<Window, T>;

    ValueButtons() = default;
    ValueButtons(std::span<const Button> row) : m_row(row) {}
    template <std::size_t N>
    ValueButtons(const Button (&row)[N]) : m_row(row, N) {}

    int count() const { return static_cast<int>(m_row.size()); }

    // The captions of buttons 0, 1, ... (entries without a member or a
    // caption end the row).
    QStringList captions() const
    {
        QStringList list;
        for (const Button& button : m_row) {
            if (!button.member || !button.caption)
                break;
            list << QString::fromUtf8(button.caption);
        }
        return list;
    }

    const Button* at(int index) const
    {
        if (index < 0 || index >= count() || !m_row[static_cast<std::size_t>(index)].member)
            return nullptr;
        return &m_row[static_cast<std::size_t>(index)];
    }

    // The value of button `index`; null when it has none or holds a whole
    // number.
    T* valueOf(Window& window, int index) const
    {
        const Button* button = at(index);
        return button ? button->member.place(window) : nullptr;
    }

    // The kind of button `index`, compared as a valueKinds:: object.
    const ValueKind* kindOf(int index) const
    {
        const Button* button = at(index);
        return button ? button->kind : nullptr;
    }

    QString kind(int index) const
    {
        const Button* button = at(index);
        return button && button->kind ? QString::fromUtf8(button->kind->heading) : QString();
    }

    bool takesMagnitude(int index) const
    {
        const Button* button = at(index);
        return button && button->kind && button->kind->magnitude;
    }

    // The label text of button `index` for a value, formatted by its kind.
    QString labelText(int index, double value) const
    {
        const Button* button = at(index);
        QString text;
        if (button && button->kind && button->kind->format)
            button->kind->format(value, text);
        return text;
    }

    // The label text of button `index` for the value in use after an entry
    // (or kept, the entry refused): its format, with the figures its kind
    // says (enteredLabelText).
    QString enteredLabel(int index, double value, LabelValue shown = LabelValue::Entered) const
    {
        const Button* button = at(index);
        if (!button || !button->kind || !button->kind->format)
            return QString();
        return enteredLabelText(value, button->kind->format, button->kind->figures, shown);
    }

    // Writes each bound, captioned button's value into its label, with every
    // figure it holds as an entry's label shows it: a sub-topic set up again
    // (the calculations shown) reads a typed 2.655 as 2.655, not 2.66.
    void setLabels(const Window& window, const ControlArray<Label>& labels) const
    {
        labels.forEach([&](int index, Label* label) {
            const Button* button = at(index);
            if (button && button->caption)
                label->setCaption(
                    enteredLabel(index, static_cast<double>(button->member.read(window)), LabelValue::Kept));
        });
    }

private:
    std::span<const Button> m_row;
};
