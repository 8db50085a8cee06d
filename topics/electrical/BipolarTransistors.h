#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Bipolar Transistor": biasing and loading a transistor stage, output
// stages and multi-stage amplifiers, in ten sub-topics.  Every set-up
// restores the defaults; the drawings of the load lines, the current gain
// and the coupling capacitors write some computed values back.
class BipolarTransistors : public ValueButtonForm<BipolarTransistors> {
    Q_OBJECT
public:
    BipolarTransistors();

    void Proc_1() override;

    // An impedance the cascaded amplifier works out, with its sign when
    // negative: the h-parameters can give a negative input impedance.
    static QString signedResistance(double ohms);

    // Which value group the cascaded amplifier's four value buttons show:
    // 0 circuit values, 1 and 2 the h-parameters of each stage, 3 none.
    int16_t InputGroup = 0;

    // The window's values (ohms, volts, amperes, watts, hertz, siemens).
    double BiasResistorR1 = 180000;
    double BiasResistorR2 = 22000;
    double LoadResistanceRL = 1500;
    double SupplyVoltageVcc = 12;
    double EmitterCurrentIE = 0.05;
    double BaseCurrentIb = 0.0002;
    double SpeakerImpedanceZ = 4;
    double CutOffFrequency = 50;
    double AmplifierCurrent = 5;
    double CollectorCurrentIC = 3.85;
    double CollectorEmitterVoltageVCE = 6;
    double MaxPowerPtot = 60;
    double CollectorResistanceRC = 5600;
    double EmitterResistanceRE = 1000;
    double InputVoltageVin = 0.002;
    int16_t Stage1Gain = 2;
    int16_t Stage2Gain = 5;
    double SignalVoltageV1 = 0.002;
    double SourceResistanceRs = 1000;
    double CollectorResistanceRc1 = 1000;
    double EmitterResistanceRe2 = 5000;
    double Stage1Hie = 2000;
    double Stage1Hfe = 50;
    double Stage1Hre = 0.001;
    double Stage1Hoe = 0.000025;
    double Stage2Hic = 2000;
    double Stage2Hfc = -51;
    double Stage2Hrc = 1;
    double Stage2Hoc = 0.000025;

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
    int16_t drawingOffset(int subTopic) const override;
    bool fillsGraphWindow() const override;

private:
    // The cascaded amplifier's buttons follow its value group.
    ValueButtons<BipolarTransistors> buttons(int subTopic) const override;
    void Trigger_Click(int index);
    // The caption of the cascaded amplifier's action button on a page.
    static QString pageButtonCaption(int group);

    void DrawSignalClipping();
    void DrawDcLoadLine();
    void DrawAcLoadLine();
    void drawLoadLineLabels(bool acLine, double ie, double vce);
    void DrawAcCurrentGain();
    void DrawPushPullStage();
    void PowerFormula(int16_t x, int16_t y, bool showValues, int32_t colour, bool bold);
    void DrawCrossoverDistortion();
    void DrawPowerOutputStage();
    void fillCollectorPowerCurve();
    void DrawWindingCoil(int16_t x, int16_t y, bool bulgeLeft);
    void DrawTwoStageAmplifier();
    void DrawCascadedAmplifier();
    void DrawCouplingCapacitors();
};
