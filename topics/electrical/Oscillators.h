#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <cstdint>

class Timer;

// "Oscillators": positive feedback, the RF variable-frequency, phase-shift
// and Wien bridge oscillators, the astable multivibrator with its animation,
// the unijunction transistor and the UJT oscillator.  One set of values,
// given its defaults when the window opens, serves every sub-topic, so a
// value entered in one is still there in the others; only setting up the UJT
// oscillator restores its three values.
class Oscillators : public ValueButtonForm<Oscillators> {
    Q_OBJECT
public:
    Oscillators();

    // 0: the Wien bridge takes R and C; -1: an input voltage and a frequency.
    int16_t WienFrequencyMode = 0;
    // The window's values (volts, ohms, farads, henries, hertz).
    double InputVoltage = 0.2;
    double AmplifierGain = 5;
    double FeedbackPercent = 2.5;
    double InductanceL1 = 0.25;
    double CapacitanceC = 1e-7;
    double ResistanceR = 2500;
    double AppliedVoltage = 5;
    // The Wien bridge's forcing frequency; the RF, phase-shift and astable
    // drawings leave their computed frequency here.
    double OscillatorFrequency = 1000;
    double AstableR1 = 10000;
    double AstableC1 = 1e-6;
    double AstableR2 = 25000;
    double AstableC2 = 1e-5;
    // The astable animation: where the two collector traces continue, and
    // which transistor conducts (-1 TR1, 0 TR2).
    int16_t AstableTraceX1 = 0;
    int16_t AstableTraceX2 = 0;
    int16_t AstableHalfCycle = 0;

    // The astable animation: Timer1 hands over to Timer2 once; each Timer2
    // tick swaps the conducting transistor and extends the traces.
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    std::span<const Row> subTopicRows() const override;
    ValueButtons<Oscillators> buttons(int subTopic) const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    void onActivate() override;

private:
    void setTriggerCaption(int index, const QString& caption);

    void DrawPositiveFeedback();
    void DrawRfOscillator();
    void DrawPhaseShiftOscillator();
    void DrawWienBridgeOscillator();
    void drawWienRcMode();
    void drawWienFrequencyMode();
    void DrawAstableMultivibrator();
    void DrawUnijunctionTransistor();
    void DrawUjtOscillator();

    // The UJT emitter characteristic with its axes at (250 + dx, 30): the rise to
    // the peak, the negative-resistance fall and the valley.
    // dx shifts the whole figure right; peakStyle is the peak line's style.
    static void drawEmitterCharacteristic(Int16 dx, Int16 peakStyle);
    // One cycle of the capacitor voltage from picture x x0 (TextOffsetX
    // included), plotted point by point; returns the x where it ends.
    static double DrawUjtSawtoothCycle(double x0);
};
