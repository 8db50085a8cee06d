#pragma once

#include "library/NumberFormat.h"
#include "library/UnitFormat.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <span>

// The one way a window binds its value buttons to its values: per sub-topic
// (or calculator option) a row of {caption, member, kind} entries, button 0
// first.  The row serves the button captions, valueKind (the value-entry
// heading), setValueLabels (each label formatted by its kind) and the
// variable an entered value goes to, so the four can never disagree.
//
//     const ValueButton<DCpower> VandI[] = {
//         {"Voltage V", &DCpower::Voltage, &valueKinds::PositiveVoltage},
//         {"Current I", &DCpower::Current, &valueKinds::Current}};
//     ValueButtons<DCpower> DCpower::buttons(int sub) const { return Rows[sub]; }
//     QString DCpower::valueKind(int i) const { return buttons(subTopic()).kind(i); }
//     void DCpower::setValueLabels(int sub) { buttons(sub).setLabels(*this, InputLabel); }
//     float* target = buttons(subTopic()).valueOf(*this, index);
//
// A row may end with entries whose caption is null: values a button stores
// while the sub-topic keeps that button hidden (no caption, no label text).
//
// A window that keeps its values private defines the rows as static arrays
// inside its buttons() member (see DcCurrent, SimpleDC), where the member
// pointers are in reach.  Topic windows hold float values; calculators bind
// double fields with ValueButton<TB_X, double>.

// A value kind: the value-entry window's heading and the formatter of the
// value label.
struct ValueKind {
    const char* heading;
    void (*format)(float, QString&);
    // Calculators take an entered value of this kind as its magnitude.
    bool magnitude = false;
};

namespace valueKinds {
inline constexpr ValueKind PositiveVoltage{"Positive Voltage.", FormatVoltage};
inline constexpr ValueKind Voltage{"Voltage.", FormatVoltage};
inline constexpr ValueKind Current{"Current.", FormatCurrent};
inline constexpr ValueKind Resistance{"Resistance.", FormatResistance, true};
inline constexpr ValueKind Power{"Power.", FormatPower, true};

// The kinds of the AC calculators; each is taken as its magnitude except the
// angle, whose sign gives the sign of its sine.
inline void FormatFrequencyPrefixed(float hertz, QString& out) { FormatFrequency(hertz, out, 0); }
inline constexpr ValueKind Capacitance{"Capacitance.", FormatCapacitance, true};
inline constexpr ValueKind Inductance{"Inductance.", FormatInductance, true};
inline constexpr ValueKind Frequency{"Frequency.", FormatFrequencyPrefixed, true};
inline constexpr ValueKind Time{"Time.", FormatTime, true};
inline constexpr ValueKind Length{"Length.", FormatLength, true};
inline constexpr ValueKind Angle{"Angle.", FormatAngle};
inline constexpr ValueKind PositiveAngle{"Positive Angle.", FormatAngle};

// Plain numbers: a fraction in full ("0.0#######") or, in the Rounded kinds,
// through the rounded display (FormatNumber).
inline void FormatDecimalExact(float value, QString& out) { FormatDecimal(value, out, 0); }
inline void FormatDecimalRounded(float value, QString& out) { FormatDecimal(value, out, -1); }
inline constexpr ValueKind Decimal{"Decimal No.", FormatDecimalExact};
inline constexpr ValueKind DecimalRounded{"Decimal No.", FormatDecimalRounded};
inline constexpr ValueKind PositiveDecimal{"Positive Decimal No.", FormatDecimalExact};
inline constexpr ValueKind PositiveDecimalRounded{"Positive Decimal No.", FormatDecimalRounded};
inline constexpr ValueKind PositiveInteger{"Positive Integer No.", FormatDecimalExact};
} // namespace valueKinds

template <class Window, class T = float>
struct ValueButton {
    const char* caption = nullptr;
    T Window::*member = nullptr;
    const ValueKind* kind = nullptr;
};

// A view of one row of value buttons.  Indexes outside the row are buttons
// without a value: no caption, no kind, no label text, nowhere to store.
template <class Window, class T = float>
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

    T* valueOf(Window& window, int index) const
    {
        const Button* button = at(index);
        return button ? &(window.*(button->member)) : nullptr;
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
    QString labelText(int index, float value) const
    {
        const Button* button = at(index);
        QString text;
        if (button && button->kind && button->kind->format)
            button->kind->format(value, text);
        return text;
    }

    // Writes each bound, captioned button's value into its label.
    void setLabels(const Window& window, const ControlArray<Label>& labels) const
    {
        labels.forEach([&](int index, Label* label) {
            const Button* button = at(index);
            if (button && button->caption)
                label->setCaption(labelText(index, static_cast<float>(window.*(button->member))));
        });
    }

private:
    std::span<const Button> m_row;
};
