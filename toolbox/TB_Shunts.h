#pragma once

#include "shell/ToolboxForm.h"

#include <QList>

class Label;

// Three calculations with three values each: the effect of a source's
// internal resistance on its load, the parallel shunt that extends a meter's
// current range, and the series multiplier that gives a meter a voltage
// range.
class TB_Shunts : public ToolboxForm {
    Q_OBJECT
public:
    TB_Shunts();

    // Internal resistance of a source.
    double SourceEmf = 0;          // volts
    double LoadResistance = 0;     // ohms
    double InternalResistance = 0; // ohms
    double LoadCurrent = 0;        // amperes, the result
    // Meter shunt and multiplier.
    double MeasuredCurrent = 0;    // amperes, with its sign
    double VoltageRange = 0;       // volts, with its sign
    double MeterResistance = 0;    // ohms
    double FullScaleCurrent = 0;   // amperes

    Label* Label1 = nullptr; // names option 1
    Label* Label2 = nullptr; // names option 2

    void Proc_1() override;

protected:
    // The whole result area empties, names included, until a value button
    // is pressed.
    void optionChosen(int index) override;
    // The option's result names show while the value-entry window is open.
    void afterValueButton(int index) override;
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }

private:
    void placeControls();
    void SetupSourceResistance();
    void SetupShuntResistor();
    void SetupMultiplierResistor();
    QList<ToolboxResult> sourceResistance();
    QList<ToolboxResult> shuntResistor() const;
    QList<ToolboxResult> multiplierResistor() const;

    QList<ToolboxResult> m_rows; // the result rows of the last Proc_1
};
