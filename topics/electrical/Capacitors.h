#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"
#include "topics/electrical/ReactanceWindow.h"

#include <QString>
#include <QStringList>

// "Capacitors": the reactance of a capacitor at a supply frequency, with a
// graph of it over a range of frequencies, and three capacitors in series
// and in parallel on an AC supply.
class Capacitors : public ValueButtonForm<Capacitors, ReactanceWindow> {
    Q_OBJECT
public:
    Capacitors();

    // The window's values, single precision (farads, hertz, volts); every
    // set-up writes all of them back to their defaults.
    double CapacitorC = 1e-6;
    double SupplyFrequency = 1000;
    double SupplyVoltage = 10;
    double CapacitorC1 = 1e-7;
    double CapacitorC2 = 4.7e-8;
    double CapacitorC3 = 1e-7;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    // Drawing procedures, one per sub-topic.
    void DrawCapacitorReactance();
    void DrawCapacitorsInSeries();
    void DrawCapacitorsInParallel();
};
