#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPoint>
#include <optional>

// "Transformers": the ideal two-winding transformer with a resistive load,
// the input impedance a load presents through the turns ratio, maximum power
// transfer through a matching transformer and the auto transformer.  One set
// of values serves every sub-topic; each set-up restores the defaults, and
// some drawings write back what they work out (the secondary current, and in
// the input-impedance sub-topic the primary voltage and the load).
class Transformers : public ValueButtonForm<Transformers> {
    Q_OBJECT
public:
    Transformers();

    // The window's values (volts, amperes, turns, ohms, volt-amperes).
    double PrimaryVoltage = 250;
    double SecondaryVoltage = 100;
    double SecondaryCurrent = 0.5;
    double PrimaryTurns = 100;
    double SecondaryTurns = 200;
    double LoadResistance = 500; // the load, or in maximum power transfer the source's Rin
    double VoltAmpereRating = 20000;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawTransformerVoltagesAndCurrents();
    void DrawInputImpedance();
    void DrawMaximumPowerTransfer();
    void DrawAutoTransformer();

    // "Primary = N1 turns" and "Secondary = N2 turns" at their places, the
    // primary's moved left where it would reach `primaryEndsBefore` (as far
    // as the picture's left edge); the two texts of the turns for the worked
    // lines.
    struct TurnsTexts {
        QString primary;
        QString secondary;
    };
    TurnsTexts printTurns(QPoint primaryAt, QPoint secondaryAt, std::optional<int> primaryEndsBefore = {}) const;
    // The transformer symbol and the load resistor with its value text, which
    // the input-impedance and maximum-power sub-topics share.
    static void drawMatchingTransformer(const QString& loadText);
};
