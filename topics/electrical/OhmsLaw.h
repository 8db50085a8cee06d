#pragma once

#include "shell/GraphWindowForm.h"
#include "shell/ValueButtonForm.h"

#include <QString>
#include <cstdint>
#include <optional>

// "Ohm's Law": one voltage, current and resistance shared by four
// sub-topics.  Three of them take two of the values, compute the third,
// draw a one-resistor circuit with a sketch graph and fill the graph
// window's chart; the fourth transposes the formula in two worked examples.
class OhmsLaw : public ValueButtonForm<OhmsLaw, GraphWindowForm> {
    Q_OBJECT
public:
    OhmsLaw();

    // The window's values, single precision; every Proc_1 writes the
    // defaults again.
    double Resistance = 100; // ohms
    double Voltage = 125;    // volts
    double Current = 0.02;  // amperes

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    // The compound-measures window shares the form number.
    bool keepsOwnSetUp() const override { return true; }

private:
    // Drawing procedures, one per sub-topic.
    void DrawOhmsLawCurrent();
    void DrawOhmsLawVoltage();
    void DrawOhmsLawResistance();
    void DrawFormulaTransformation();

};
