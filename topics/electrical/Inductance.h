#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "platform/ControlArray.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <QVector>
#include <cstdint>

class Timer;

// "Inductance": a coil storing energy from a battery and releasing it
// through a resistor (with an animated magnetic field), the voltage induced
// by a change of current, the energy a coil stores, the stepped voltage and
// current waveforms of an RL circuit, and the RL time constant.
class Inductance : public ValueButtonForm<Inductance> {
    Q_OBJECT
public:
    Inductance();

    // The window's values, single precision (volts, henries, ohms, seconds,
    // amperes).  Every set-up restores all of them.
    double SupplyVoltage = 100;
    double InductorL = 0.25;
    double ResistorR2 = 25;
    double TimeT = 0.00025;
    double CurrentI1 = 0.3;
    double CurrentI2 = 0.6;
    double ResistorR1 = 500;
    // Switch S1 of sub-topics 0 and 3: -1 closed (current building, S2
    // open), 0 open (S2 closed, current decaying).  Kept for the life of the
    // window.
    int16_t SwitchS1Closed = 0;
    // The x of the next waveform step of sub-topic 3: 50 to 300.
    int16_t StepPosition = 50;

    // The four chained timers of the field animation, 250 ms each.
    ControlArray<Timer> Timer1{QStringLiteral("Timer1")};
    // One tick of the field animation: timer k draws ring k and hands over
    // to timer k + 1.
    void Timer1_Timer(int index);

protected:
    std::span<const Row> subTopicRows() const override;
    void valueEntered(int index, double value) override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }
    void onUnload() override;

private:
    void limitTime(int index);
    // The value buttons of sub-topic 3 start its waveform afresh.
    void valueButtonClicked();
    void stopFieldAnimation();

    // The action button: throws the switches of sub-topic 0 or steps the
    // waveforms of sub-topic 3.
    void Trigger_Click(int index);
    void throwCoilSwitches();
    void stepWaveforms();

    // Drawing procedures of the sub-topics.
    void DrawStoringEnergy();
    void DrawInducedVoltage();
    void DrawInductiveEnergy();
    void DrawInductiveWaveforms();
    void DrawRlTimeConstant();

    // The coil at the centre of the field rings of sub-topic 0.
    void DrawFieldCoil();
    // The small build and decay curves of sub-topic 0.
    void DrawCurrentCycleCurves();
    // One 50-unit time step of VL and IL at x0: a build step while closed is
    // not 0, a decay step otherwise.
    void DrawTransientStep(int16_t closed, int16_t x0);
    // The build and decay step of sub-topic 4 at p (p moves on by 50) beside
    // the leakage path through a resistor of the given text.
    void DrawLeakageCycle(int16_t& p, const QString& resistorText);

    // Sub-topic 3's switches and current marker in their present state.
    void drawWaveformSwitches();
    // Sub-topic 3's chart frames, signs, time-constant lines and title.
    void drawWaveformCharts();

    // The closed flags of the steps on sub-topic 3's charts since they were
    // last wiped, so that a redraw that only lays out shows them unchanged.
    QVector<int16_t> m_chartSteps;
};
