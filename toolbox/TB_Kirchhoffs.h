#pragma once

#include "shell/ToolboxForm.h"

#include <QList>

// Kirchhoff's two laws written out with the entered values: the voltage law
// around a loop of two resistors carrying one loop current (both ways round
// the loop), and the current law at a node where two branch currents join.
class TB_Kirchhoffs : public ToolboxForm {
    Q_OBJECT
public:
    TB_Kirchhoffs();

    double R1 = 0;          // ohms
    double R2 = 0;          // ohms
    double LoopCurrent = 0; // amperes, with its sign
    double I1 = 0;          // amperes
    double I3 = 0;          // amperes

    void Proc_1() override;

protected:
    // Also empties the third value row and the second result row.
    void optionChosen(int index) override;
    // Both result rows show the values stored so far while the value-entry
    // window is open.
    void afterValueButton(int index) override;
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override { return index < 2; }
    ToolboxResult computeResult() override;
    bool computesOnOption() const override { return true; }

private:
    void placeControls();
    void SetupVoltageLaw();
    void SetupCurrentLaw();
    QList<ToolboxResult> resultRows() const;

    QList<ToolboxResult> m_rows; // both result rows of the last Proc_1
};
