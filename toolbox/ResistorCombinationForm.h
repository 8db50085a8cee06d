#pragma once

#include "platform/ComboBox.h"
#include "shell/ToolboxForm.h"

#include <array>
#include <optional>

// What the series and parallel resistor calculators share: a list chooses
// how many of R1 to R6 take part, each resistor has its button and value
// label, and one result gives their equivalent resistance.  The two differ
// only in their figure, example and how the resistors combine.
//
// Button SelectButton(k) (k = 1 to 6) belongs to label Rvalue(k - 1) and to
// slot k - 1 of ResistorValues.
class ResistorCombinationForm : public ToolboxForm {
    Q_OBJECT
public:
    // Measures (twips) where the two windows differ.
    struct Layout {
        int frameWidth;        // Frame3D1 and Panel3D2
        int exampleBoxWidth;   // TestInputBox
        int testLeft;          // TestInput
        int countFrameWidth;   // Frame3D2
        int valuesLeft;        // InputValues
        int valuesWidth;
        int valueLabelWidth;   // Rvalue
        int emptyPanelHeight;  // Panel3D3
    };

    ResistorCombinationForm(const QString& name, const QString& caption, const Layout& layout);

    int16_t ResistorCount = 0;               // 2 to 6, from Combo1
    std::array<double, 6> ResistorValues{};  // ohms; 0 is a value not yet entered
    double EquivalentResistance = 0;         // the last result computed

    ComboBox* Combo1 = nullptr;               // how many resistors
    Frame* InputValues = nullptr;             // the resistor buttons and labels
    ControlArray<Label> Rvalue{QStringLiteral("Rvalue")};

    void Combo1_Click();
    void Rvalue_Change(int index);

protected:
    // Value button k opens the value-entry window for Rk, shown in Rvalue(k - 1).
    Label* entryLabel(int index) const override { return Rvalue(index - 1); }
    QString valueKind(int /*index*/) const override { return QStringLiteral("Resistance."); }
    // The equivalent of the resistors that have a value (none of them 0);
    // nothing when they give no result.
    virtual std::optional<double> combine(const QList<double>& values) const = 0;

    void onLoad() override;
    ToolboxResult computeResult() override;
    // Values come through Rvalue_Change, not the frame's value labels.
    QString takeValue(int, double) override { return {}; }
    void clearInputs() override {}

private:
    void createControls(const Layout& layout);

    bool m_takingValue = false; // inside Rvalue_Change: its own label write is no entry
};
