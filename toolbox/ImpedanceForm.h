#pragma once

#include "shell/ToolboxForm.h"

#include <QList>
#include <array>
#include <optional>

// What the series and parallel impedance calculators share: a resistor with
// a capacitor, an inductor or both at a frequency, and the reactance of each
// reactive component with the impedance Z as results.  The two windows
// differ in their figures, notes and examples, in how Z is worked out, in
// the rule that blanks the results and in the font of the example line.
class ImpedanceForm : public ToolboxForm {
    Q_OBJECT
public:
    // A note line under a formula.
    struct Note {
        int x, y;
        const char* text;
    };
    // The set-up of one combination: the figure's place and texts (a series
    // window draws only the expression under a root), its notes and example.
    struct Combination {
        const char* title;
        int formulaX;
        const char* numerator; // empty for a series window
        const char* expression;
        std::array<Note, 2> notes; // a note without text is none
        const char* example;
    };

    // firstOptionWidth: the width of the "R and C" option (twips).
    ImpedanceForm(const QString& name, const QString& caption, const std::array<Combination, 3>& combinations,
                  int firstOptionWidth);

    // The entered values, magnitudes; 0 is a value not yet entered.
    double Resistance = 0;  // ohms
    double Capacitance = 0; // farads
    double Inductance = 0;  // henries
    double Frequency = 0;   // hertz

protected:
    // The reactances of the combination: Xc and XL where the combination has
    // that component, 0 where working it out failed.
    struct Reactances {
        std::optional<double> capacitive;
        std::optional<double> inductive;
    };

    // Draws "Impedance Z = " and the combination's formula.
    virtual void printImpedanceFormula(const Combination& combination) = 0;
    // Z; 0 when a step that forms it fails.
    virtual double impedance(const Reactances& x) const = 0;
    // Whether the results are left empty, from the inputs and what was
    // worked out.
    virtual bool blanks(const Reactances& x, double z) const = 0;

    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int /*index*/) const override { return true; }
    QString valueKind(int index) const override;
    QList<ToolboxResult> computeResultRows() override;
    bool clearsResultNameOnOption() const override { return true; }
    void optionChosen(int index) override;

    bool hasCapacitor() const;
    bool hasInductor() const;

private:
    void placeControls(int firstOptionWidth);
    const Combination& combination(int index) const;

    std::array<Combination, 3> m_combinations;
};
