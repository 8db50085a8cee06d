#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"
#include "topics/electrical/ReactanceWindow.h"

#include <QString>
#include <QStringList>

// "Inductors": the reactance of an inductor at a supply frequency, with a
// graph of it over a range of frequencies, and three inductors in series
// and in parallel on an AC supply.
class Inductors : public ValueButtonForm<Inductors, ReactanceWindow> {
    Q_OBJECT
public:
    Inductors();

    // The window's values, single precision (henries, hertz, volts); every
    // set-up writes all of them back to their defaults.
    double InductorL = 0.25;
    double SupplyFrequency = 10000;
    double SupplyVoltage = 25;
    double InductorL1 = 0.0025;
    double InductorL2 = 0.005;
    double InductorL3 = 0.001;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    // Drawing procedures, one per sub-topic.
    void DrawInductiveReactance();
    void DrawInductorsInSeries();
    void DrawInductorsInParallel();
};
