#pragma once

#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Transistor Theory": how an NPN transistor is built and works, its three
// configurations, DC operating conditions and the transistor switch, a
// simple signal amplifier, the design of a biased DC amplifier and its AC
// version, the two-port and hybrid models and the equivalent circuit of an
// amplifier.  Every set-up restores the values; the switch S1 and the bias
// step of the principle sub-topic last as long as the window object.
class TransistorTheory : public ValueButtonForm<TransistorTheory> {
    Q_OBJECT
public:
    TransistorTheory();

    void Proc_1() override;

    // Switch S1 of the transistor switch: -1 closed, 0 open.
    int16_t TriggerState0 = 0;
    // The bias step of the principle sub-topic, 0 to 11.
    int16_t BiasLevel = 0;

    // The window's values (amperes, ohms, volts, hertz, farads).
    double CollectorCurrent = 0.001;
    double BaseCurrent = 0.00001;
    double BaseResistance = 100000;
    double CollectorResistance = 3300;
    double InputVoltage = 0.15;
    int16_t VoltageGain = 100;
    double SupplyVoltage = 12;
    double EmitterCurrent = 0.005;
    double SignalFrequency = 3000;
    double InputCouplingCapacitance = 0.000001;
    double OutputCouplingCapacitance = 0.00001;
    double EmitterBypassCapacitance = 0.0001;
    double TwoPortInputVoltage = 1.5;
    double TwoPortOutputVoltage = 12;
    double TwoPortInputCurrent = 0.002;
    double TwoPortOutputCurrent = 0.005;
    double ResistanceR1 = 56000;
    double ResistanceR2 = 12000;
    double LoadResistance = 2200;

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QString valueKind(int index) const override;
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void setTriggerCaption(int index, const QString& caption);
    // The label of value button `index` written from the stored value.
    void rewriteLabel(int index);

    // A plain number as the gains show it (FormatDecimal, rounded).
    // A resistance or conductance with its sign: the formatters show the
    // magnitude, and a negative value must not read as a positive one.
    static QString signedResistanceText(double ohms);
    static QString signedConductanceText(double siemens);

    // The bias design of a common-emitter stage from its supply and emitter
    // current: the resistors and voltages both amplifiers draw.
    struct BiasDesign {
        double vcc = 0, ie = 0;
        double vc = 0, ve = 0, vce = 0, rc = 0, re = 0, vb = 0, ib = 0, r1 = 0, r2 = 0;
    };
    BiasDesign designBias(double vcc, double ie);

    // The design's rows, each worked from the supply and emitter current as
    // typed to its true value: VC and VE restate the figures the rows that
    // take them need (VCE = VC - VE, RC, RE), and those rows take them so,
    // so that one VC and one VE stand on every column and page that prints
    // the design.
    struct BiasRows {
        worked::StepTexts vc, ve, vce, rc, re, vb, ib, r1, r2;
    };
    static BiasRows biasRows(const BiasDesign& d);

    // The four h-parameters from the port voltages and currents; a ratio
    // with a zero divisor cannot be worked out.
    struct HParameters {
        WorkedResult input, forward, output, reverse;
    };
    HParameters hParameters() const;

    void DrawNpnConstruction();
    void DrawNpnPrinciple();
    void DrawTransistorConfigurations();
    void DrawDcOperatingConditions();
    void DrawTransistorSwitch();
    void DrawSignalAmplifier();
    void DrawDcAmplifierDesign();
    void DrawAcAmplifier();
    void DrawTwoPortModel();
    void DrawHybridCircuit();
    void DrawEquivalentNpnCircuit();

    // The seven carriers of one column crossing the slab, and its base carrier.
    void DrawCarrierColumn(int16_t x);
};
