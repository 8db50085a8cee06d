#pragma once

#include "shell/ToolboxForm.h"
#include "shell/ValueButtons.h"

#include <QList>
#include <array>
#include <optional>

// What the RC and RL power calculators share: a resistor in series with a
// capacitor or an inductor carries an RMS current at a frequency, and the
// window works out the true power, the apparent power, or the reactive power
// with the applied voltage and the phase angle.  The two windows differ in
// their reactive component (its value, its reactance and its letter in the
// texts), the size of their notes, the place of the apparent-power formula,
// and how strictly a missing value blanks the true and the apparent power.
class SeriesPowerForm : public ToolboxForm {
    Q_OBJECT
public:
    // What sets one window apart.
    struct Circuit {
        const char* componentCaption;  // value button of C or L
        const ValueKind* componentKind;
        // The component's reactance at a frequency; nothing when it cannot
        // be worked out.
        std::optional<double> (*reactance)(double hertz, double component);
        const char* apparentExpression; // under the root: "(VC² + VR²)"
        int apparentX;                  // where the apparent-power formula starts
        const char* letters;            // "R and C" or "R and L" in the notes
        int16_t noteSize;               // size code of the note lines
        const char* apparentExample;
        const char* reactiveExample;
        // True when the true and the apparent power also need R (and the
        // true power I): otherwise the true power is never blanked and the
        // apparent power is shown without R.
        bool powerNeedsResistance;
    };

    SeriesPowerForm(const QString& name, const QString& caption, const Circuit& circuit);

    // The entered values; 0 is a value not yet entered.
    double Current = 0;    // RMS amperes, with its sign
    double Resistance = 0; // ohms
    double Frequency = 0;  // hertz
    double Component = 0;  // the capacitance (farads) or inductance (henries)

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    QString valueKind(int index) const override;
    QList<ToolboxResult> computeResultRows() override;
    bool clearsResultNameOnOption() const override { return true; }
    void optionChosen(int index) override;

private:
    using Button = ValueButton<SeriesPowerForm, double>;
    // The value buttons of a quantity.
    ValueButtons<SeriesPowerForm, double> buttonsOf(int quantity) const;
    QList<ToolboxResult> truePower() const;
    QList<ToolboxResult> apparentPower() const;
    QList<ToolboxResult> reactivePower() const;

    Circuit m_circuit;
    std::array<Button, 2> m_truePowerButtons;
    std::array<Button, 4> m_circuitButtons; // the apparent and the reactive power's
};
