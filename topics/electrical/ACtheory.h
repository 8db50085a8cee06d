#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "AC Theory": Ohm's law with alternating quantities, the sum of two
// alternating currents, the phase of voltage and current in a resistor, a
// capacitor and an inductor, the phasor sum of two currents, and an
// oscilloscope exercise.  Every set-up restores all the values below.
class ACtheory : public ValueButtonForm<ACtheory> {
    Q_OBJECT
public:
    ACtheory();

    // The window's values (volts, ohms, amperes, degrees).
    double SupplyVoltage = 50;        // supply (sub-topic 0) or peak voltage (2 to 4)
    double CircuitResistance = 1500;  // the resistor of the AC Ohm's-law circuit
    double PeakCurrent = 0.02;       // sub-topic 0 works V / R out into it
    double CurrentA = 0.0082;        // current 1, or Ia
    double CurrentB = 0.0125;        // current 2, or Ib
    double PhaseAngle = 60;           // phase of current 2, the marked angle; sub-topic 5 leaves its resultant here
    double PhaseA = 45;               // phase of Ia
    double PhaseB = -72;              // phase of Ib

    // The oscilloscope exercise on show: a new one for every drawing that
    // answers a user action, the same one on a redraw that only lays out.
    double ScopeAmplitude = 50;       // trace amplitude, drawing units (10 to 90)
    double CycleFactor = 2;           // twice the number of cycles shown (2 to 12)
    double TimePerDivision = 0.001;  // seconds
    double VoltsPerDivision = 1;      // volts

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    // Sub-topics 0 and 1.
    void DrawAcOhmsLaw();
    void DrawCombinedCurrents();

    // Sub-topics 2 to 4: one figure for R, C and L.
    struct ComponentWaves;
    void DrawResistorWaves();
    void DrawCapacitorWaves();
    void DrawInductorWaves();
    void drawComponentWaves(const ComponentWaves& component);
    // One cycle 90 units wide on small axes from (x, y); kind 1 rising sine,
    // 2 falling sine, 3 negative cosine, 4 cosine.  The cosine kinds start at
    // their first sample, not on the axis.
    void DrawPhaseWave(int16_t x, int16_t y, double amplitude, double offset, int16_t kind, int32_t colour);

    // Sub-topic 5.
    void DrawCurrentPhasors();

    // Sub-topic 6.
    void DrawOscilloscope();
    void pickScopeExercise();
};
