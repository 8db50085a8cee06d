#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// "Transistor Configurations": the emitter follower and its 0.6 V drop, the
// input impedance of an emitter follower buffer, bias and level shifting,
// the common emitter amplifier, and three bias circuits compared for
// stability on a graph in the graph window.  Every set-up restores the
// values with defaults; the switch S1 and the graph selector keep theirs for
// the window's life.
class TransistorConfigurations : public ValueButtonForm<TransistorConfigurations> {
    Q_OBJECT
public:
    TransistorConfigurations();

    void Proc_1() override;
    void results() override;

    // The window's values (volts, ohms; the gain is a plain number).
    double InputVoltage = 3.2;        // Vin, the emitter follower's base
    double Gain = 100;                 // hFE
    double EmitterResistance = 1000;   // Re
    double BiasVoltage = 1.3;
    double R1 = 100000;
    double R2 = 15000;
    double R3 = 5600;                  // collector resistor
    double R4 = 1000;                  // emitter resistor
    double SupplyVoltage = 12;         // Vs
    double BaseEmitterVoltage = 0.65; // VBE
    int16_t SwitchS1 = 0;             // 0 or -1
    int16_t GraphSelector = 0;        // 0 hFE, 1 Vs, 2 VBE

    // The emitter currents of the three bias circuits at given values.
    struct BiasCurrents {
        double voltageBiasing = 0;   // IE1
        double collectorFeedback = 0; // IE2
        double simpleBiasing = 0;    // IE3
    };

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    bool fillsGraphWindow() const override { return true; }

private:
    // Captions the action button for the state it changes next.
    void captionActionButton();

    void DrawEmitterFollower();
    void DrawInputImpedance();
    void DrawBiasingVoltage();
    void DrawShiftingBias();
    void DrawCommonEmitter();
    void DrawBiasAndStabilisation();
    void drawVoltageBiasingCircuit(double baseVolts, double emitterVolts);
    void drawCollectorFeedbackCircuit(double collectorVolts);
    void drawSimpleBiasingCircuit();
    void writeBiasCalculations(const BiasCurrents& currents);
    void writeBiasGraphHeader();
    void fillBiasGraph(double firstCurrent);
};
