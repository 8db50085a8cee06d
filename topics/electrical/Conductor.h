#pragma once

#include "shell/ValueButtonForm.h"

#include <QVector>
#include <cstdint>

class Timer;

// DC current flow: a conductor and an insulator in a lamp circuit (with the
// electron current animated), a moving-coil meter reading the voltage tapped
// along a chain of cells, and the voltage lost along a long two-core cable.
class Conductor : public ValueButtonForm<Conductor> {
    Q_OBJECT
public:
    Conductor();

    // Moves the dashes of the current animation one step on (sub-topic 0).
    void Timer1_Timer();

    Timer* Timer1 = nullptr; // the current animation, every 200 ms

    // The window's variables.
    int16_t S1Closed = 0;        // switch S1 of sub-topics 0 and 1: -1 closed, 0 open
    int16_t ProbePosition = 50;  // meter probe: 50, 100, ..., 300
    double LoadResistance = 30.0;             // ohms
    double CableResistancePerMetre = 0.000025; // ohms per metre
    double SupplyVoltage = 250.0;             // volts
    double CableLength = 10000.0;             // centimetres on the drum
    int16_t AnimationPhase = 0;  // 0..3
    // The random heights of the free electrons in sub-topic 0, drawn anew by
    // each drawing that answers an action.
    QVector<double> ElectronPlaces;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    int16_t restingOffset() const override { return 50; }

    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;

private:
    // The action button: toggles S1 and acts for the sub-topic.
    void Trigger_Click(int index);

    // Drawing procedures of the sub-topics.
    void DrawConductorCircuit();
    void DrawInsulatorCircuit();
    void DrawCurrentMeasurement();
    void DrawCableResistance();
    // One 1.5 V cell with its tapping point.
    void DrawTappingCell(int16_t x, int16_t y);

    // Figures shared by the lamp-circuit sub-topics.
    void drawSwitchS1();
    void drawLitLamp();
    void drawBattery();
    void drawConductorBody();
    void drawConductorNearEnd();
    void drawCircuitCaptions();
    void drawCurrentRuns();
    void placeElectrons();

    // The calculations page of the cable sub-topic.
    // The cable sub-topic's values, worked in full from the typed ones; a
    // step that fails leaves its value at 0.
    struct CableValues {
        double metres = 0;
        double cable = 0;
        double current = 0;
        double loadVoltage = 0;
    };
    void writeCableCalculations(const CableValues& values);
};
