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
    double SupplyVoltage = 10;
    double R1andR2 = 1000;
    double R3 = 1500;
    double R4 = 2500;
    double R5 = 5000;
    // Worked out by every drawing (volts, amperes).
    double Va = 0;
    double Vb = 0;
    double SenseCurrent = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void drawBridge();
};
