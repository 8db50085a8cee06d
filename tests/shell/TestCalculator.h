#pragma once

#include "shell/ToolboxForm.h"

#include <QVector>

// A small calculator for testing the toolbox frame: voltage, current and
// resistance from the other two.
class TestCalculator : public ToolboxForm {
public:
    TestCalculator();

    double volts = 0;
    double amps = 0;
    double ohms = 0;
    QVector<double> formulaZoom; // TextSizeIncrease while each formula was drawn
    bool magnitudes[2] = {false, true}; // value buttons taken as their magnitude

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override { volts = amps = ohms = 0; }
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
};
