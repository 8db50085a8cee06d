#pragma once

#include "shell/ValueButtons.h"
#include "topics/electrical/ReactanceWindow.h"

#include <QString>
#include <QStringList>

// "Capacitors": the reactance of a capacitor at a supply frequency, with a
// graph of it over a range of frequencies, and three capacitors in series
// and in parallel on an AC supply.
class Capacitors : public ReactanceWindow {
    Q_OBJECT
public:
    Capacitors();

    // The window's values, single precision (farads, hertz, volts); every
    // set-up writes all of them back to their defaults.
    float CapacitorC = 1e-6f;
    float SupplyFrequency = 1000;
    float SupplyVoltage = 10;
    float CapacitorC1 = 1e-7f;
    float CapacitorC2 = 4.7e-8f;
    float CapacitorC3 = 1e-7f;

protected:
    int subTopicCount() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QString valueKind(int index) const override;
    void valueEntered(int index, double value) override;
    QStringList notes(int subTopic) const override;

private:
    ValueButtons<Capacitors> buttons(int subTopic) const;

    // Drawing procedures, one per sub-topic.
    void DrawCapacitorReactance();
    void DrawCapacitorsInSeries();
    void DrawCapacitorsInParallel();
};
