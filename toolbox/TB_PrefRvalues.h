#pragma once

#include "shell/ToolboxForm.h"

class CommandButton;
class Label;

// Tables of the E12 series of preferred resistor values, or of the values
// the E24 series adds, over seven decades, and the nearest value of the
// chosen series to an entered resistance.
class TB_PrefRvalues : public ToolboxForm {
    Q_OBJECT
public:
    TB_PrefRvalues();

    double EnteredResistance = 0; // ohms, 0 until a value is entered

    CommandButton* RvalueButton = nullptr; // opens the value-entry window
    Label* Inputlabel = nullptr;           // the entered resistance
    Label* Testinput = nullptr;            // no function

    void Proc_1() override;

    // Handlers of the calculator's own controls.
    void RvalueButton_Click();
    void Inputlabel_Change();

protected:
    // The entered value stays and is rounded again to the chosen series.
    void optionChosen(int index) override;
    ToolboxOption option(int index) const override;
    // Draws the table of the series (0 E12, 1 E24).
    void drawFormula(int option) override;
    void clearInputs() override { EnteredResistance = 0; }
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int /*index*/) const override { return true; }
    ToolboxResult computeResult() override;
    void onLoad() override;

private:
    void placeControls();
    void DrawE12Table();
    void DrawE24Table();
    void drawTable(int option);

    bool m_takingValue = false; // inside the change handler: its own label write is no entry
};
