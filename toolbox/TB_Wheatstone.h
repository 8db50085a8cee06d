#pragma once

#include "shell/ToolboxForm.h"

class Frame;
class Label;

// The current through R5 of the bridge below: the open-circuit difference
// Va - Vb over the bridge's own resistance seen from R5 (R1 || R2 in series
// with R3 || R4) and R5 itself.
double wheatstoneSenseCurrent(double r1, double r4, double r5, double vcc);

// The current through the sensing resistor R5 of a Wheatstone bridge whose
// arms R1, R2 and R3 share one value and whose fourth arm R4 is variable,
// fed from a supply Vcc.  A negative current means the bridge is out of
// balance the other way.
class TB_Wheatstone : public ToolboxForm {
    Q_OBJECT
public:
    TB_Wheatstone();

    double R1 = 0;  // ohms: R1, R2 and R3
    double R4 = 0;  // ohms
    double R5 = 0;  // ohms
    double Vcc = 0; // volts

    Frame* InputValues = nullptr;
    // The entered values: 0 to 3 for the four value buttons, 4 and 5 repeat
    // R1 as R2 and R3.
    ControlArray<Label> inputvalue{QStringLiteral("inputvalue")};

    // Handlers of the calculator's own controls.
    void inputvalue_Change(int index);

protected:
    // The value buttons fill the labels of InputValues, of the one option.
    Label* entryLabel(int index) const override { return inputvalue(index); }
    QString valueKind(int index) const override;
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override { R1 = R4 = R5 = Vcc = 0; }
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int /*index*/) const override { return true; }
    ToolboxResult computeResult() override;

private:
    void placeControls();
    void placeValueArea();

    bool m_takingValue = false; // inside the change handler: its own label writes are no entry
};
