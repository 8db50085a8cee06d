#pragma once

#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <cstdint>

// "Circuit Theorems": superposition in two networks, the constant voltage
// source and the constant current generator, two Thévenin examples,
// Norton's theorem and maximum power transfer.  One set of circuit values
// serves all eight sub-topics; every set-up restores their defaults, while
// the choice of case in the two superposition sub-topics (the action button)
// lasts for the life of the window.
class CircuitTheorems : public ValueButtonForm<CircuitTheorems> {
    Q_OBJECT
public:
    CircuitTheorems();

    // Closes the graph window, then sets up the sub-topic as every topic does.
    Q_INVOKABLE void Proc_1() override;

    // The window's values, single precision (volts, ohms, amperes).
    double SourceVoltage = 25; // "V1", "Vs", "Vin" or "V" by sub-topic
    double V2 = 32;
    double R1 = 5000;
    double R2 = 2000;
    double R3 = 3000;
    double Rp = 0.25;
    double Rs = 4.2;
    double Is = 0.3;
    double Ra = 2;
    double Rb = 3;
    double Iload = 0.0025;  // written by the drawings of sub-topics 3 and 6
    double Rload = 500;      // written by the drawing of sub-topic 4
    // Superposition: 0 shows the first case (V2 shorted; voltages opposing),
    // -1 the second (V1 shorted; voltages aiding).
    int16_t AlternateCase = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    bool fillsGraphWindow() const override { return true; }

private:
    // Drawing procedures, one per sub-topic.
    void DrawSuperposition1();
    void DrawSuperposition2();
    void DrawConstantVoltageSource();
    void DrawConstantCurrentGenerator();
    void DrawThevenin1();
    void DrawThevenin2();
    void DrawNorton();
    void DrawMaximumPowerTransfer();

    // Figures two sub-topics share.
    void drawGenerator(int16_t x, int16_t y, int16_t radius, double amplitude, int32_t waveColour);
    void drawCurrentSource(int16_t x, int16_t y);
    void setCaseButton(const QString& caption);

    // Shows the window caption of the sub-topic being drawn.
    void startDrawing();

    // A row whose operands cannot give its result (a short, no voltage over
    // no resistance) but whose result has a limit: the operands as `operands`
    // print them, the result restated, or its word where it failed.
    static worked::StepTexts limitRow(QVector<QString> operands, const worked::StepResult& result,
                                      const worked::Format& format);
};
