#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <map>

// "DC Power": the power dissipated in one resistor from any two of voltage,
// current and resistance, then in three resistors in series and three in
// parallel.  One set of values serves every sub-topic; each set-up restores
// the defaults.
class DCpower : public ValueButtonForm<DCpower> {
    Q_OBJECT
public:
    DCpower();

    // The window's values (volts, amperes, ohms, watts).
    double Voltage = 30;
    double Current = 0.02;
    double Resistance = 1500;
    double R1 = 10;
    double R2 = 20;
    double R3 = 30;
    double Power = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    // Which of V, I, R and P the last drawing of sub-topics 0 to 2 could work
    // out, as a set of the bits below: a quantity whose step failed keeps
    // its stored value, but that value is no result of this drawing and is
    // never shown as one.
    enum Known : unsigned { KnownV = 1, KnownI = 2, KnownR = 4, KnownP = 8, KnownAll = 15 };
    using KnownSet = unsigned;
    // The house rule's word ("undefined", "out of range") shown in place of
    // each quantity that could not be worked out, by its Known bit.
    using Unworkable = std::map<unsigned, QString>;
    // Stores a result's value, or its word; the set of what is known.
    static KnownSet take(Known quantity, double& target, const WorkedResult& result, Unworkable& words);

    // Sub-topics 0 to 2: one resistor fed by a battery.
    void DrawPowerVandI();
    void DrawPowerIandR();
    void DrawPowerVandR();
    // What the three share after their computation: the value column, the
    // circuit, the wheel and the calculations page.
    void drawOneResistor(int subTopic, KnownSet known, const Unworkable& words);
    void WritePowerFormulaCalculations(int subTopic, KnownSet known);

    // The power formula wheel: the twelve equations linking P, V, I and R in
    // four quadrants, centred on (x + 50, y).
    void DrawPowerFormulaWheel(Int16 x, Int16 y);

    // Sub-topics 3 and 4: three resistors.
    void DrawSeriesResistorPower();
    void DrawParallelResistorPower();
};
