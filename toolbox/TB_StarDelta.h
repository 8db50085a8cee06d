#pragma once

#include "shell/ToolboxForm.h"

#include <QList>

// Converts a star network of three resistors R1, R2, R3 into the equivalent
// delta network Ra, Rb, Rc, and back.
class TB_StarDelta : public ToolboxForm {
    Q_OBJECT
public:
    TB_StarDelta();

    // Ohms; the inputs of one direction are the results of the other.
    double R1 = 0, R2 = 0, R3 = 0; // star
    double Ra = 0, Rb = 0, Rc = 0; // delta

    void Proc_1() override;

protected:
    // Also empties the further value and result rows.
    void optionChosen(int index) override;
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int /*index*/) const override { return true; }
    ToolboxResult computeResult() override;
    bool computesOnOption() const override { return true; }

private:
    void placeControls();
    QList<ToolboxResult> starToDelta();
    QList<ToolboxResult> deltaToStar();

    QList<ToolboxResult> m_rows; // the three result rows of the last Proc_1
};
