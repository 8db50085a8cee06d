#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>

// "Measurement": the Wheatstone bridge, two voltage dividers across one
// supply joined by a sense resistor R5, with the junction voltages, the sense
// current and its direction, and the balance condition R3 = R4 x R2 / R1.
// One sub-topic; every set-up restores the five values.
class Wheatstone : public ValueButtonForm<Wheatstone> {
    Q_OBJECT
public:
    Wheatstone();

    // The window's values (volts, ohms); one value serves as both R1 and R2.
    float SupplyVoltage = 10;
    float R1andR2 = 1000;
    float R3 = 1500;
    float R4 = 2500;
    float R5 = 5000;
    // Worked out by every drawing (volts, amperes).
    float Va = 0;
    float Vb = 0;
    float SenseCurrent = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void drawBridge();
};
