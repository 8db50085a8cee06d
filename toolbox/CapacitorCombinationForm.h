#pragma once

#include "platform/ComboBox.h"
#include "shell/ToolboxForm.h"

#include <QList>
#include <array>

// What the parallel and series capacitor calculators share: a list chooses
// how many of C1 to C6 take part, each capacitor has its button and value
// label, and one result gives their equivalent capacitance.  The two differ
// only in their figure, example and how the capacitors combine.
//
// Button SelectButton(k) (k = 1 to 6) belongs to label Cvalue(k - 1) and to
// slot k - 1 of CapacitorValues.  A slot holding 0 is a capacitor not yet
// entered; it is left out of the result.  Hidden capacitors keep their
// values and labels and count again when the list shows them again.
class CapacitorCombinationForm : public ToolboxForm {
    Q_OBJECT
public:
    static constexpr int MaxCapacitors = 6;

    CapacitorCombinationForm(const QString& name, const QString& caption);

    std::array<double, MaxCapacitors> CapacitorValues{}; // farads, magnitudes
    int16_t CapacitorCount = 0;                          // 2 to 6, from Combo1

    ComboBox* Combo1 = nullptr;   // how many capacitors
    Frame* InputValues = nullptr; // the capacitor buttons and labels
    ControlArray<Label> Cvalue{QStringLiteral("Cvalue")};

    void Combo1_Click();
    void Cvalue_Change(int index);

protected:
    // The result for the entered values (none of them 0) of the capacitors
    // shown.
    virtual ToolboxResult combine(const QList<double>& entered) const = 0;

    // Value button k opens the value-entry window for Ck, shown in Cvalue(k - 1).
    Label* entryLabel(int index) const override { return Cvalue(index - 1); }
    QString valueKind(int /*index*/) const override { return QStringLiteral("Capacitance."); }

    void onLoad() override;
    ToolboxResult computeResult() override;
    // Values come through Cvalue_Change, not the frame's value labels.
    QString takeValue(int, double) override { return {}; }
    void clearInputs() override {}

private:
    void createControls();

    bool m_takingValue = false; // inside Cvalue_Change: its own label write is no entry
};

// The name of both windows' result.
QString equivalentCapacitanceName();
