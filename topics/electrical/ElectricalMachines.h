#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Electrical Machines": a single-loop AC generator, a multi-turn armature
// with its average EMF, a generator with a commutator (DC output), a DC
// motor whose speed follows its back-EMF, and a stepper motor driven by a
// four-step logic sequence.  Every set-up restores the values, the armature
// position and the direction flag; the single-coil wave marker lasts as
// long as the window is open.
class ElectricalMachines : public ValueButtonForm<ElectricalMachines> {
    Q_OBJECT
public:
    ElectricalMachines();

    // Armature position: quarter turns 0-3 (sub-topics 0 and 2) or the
    // stepper rotor's angle in degrees, a multiple of 45 (sub-topic 4).
    int16_t RotorPosition = 0;
    // Sub-topic 2: -1 the output of multiple coils, 0 of a single coil.
    // Sub-topic 4: -1 turns clockwise, 0 anticlockwise.
    int16_t ModeFlag = -1;
    // Sub-topic 4: the drive sequence's next step (0-3), set by the drawing.
    int16_t SequenceStep = 0;

    double ConductorLength = 5;       // cm
    double FluxLines = 2000000;       // lines of flux
    double ConductorVelocity = 20;    // m/s
    double Turns = 100;
    int16_t RevolutionsPerMinute = 3000;
    // Sub-topic 2: x of the marker on the single-coil output, the place of
    // the next drawing.
    int16_t WaveMarkerX = 0;
    double SupplyVoltage = 200;         // V
    double ArmatureCurrent = 0.5;      // A
    double ArmatureResistance = 0.25;  // ohms
    double MotorSeriesResistance = 22;  // ohms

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
    void showRevolutionsLabel();

    void DrawAcGenerator();
    void DrawMultiTurnGenerator();
    void DrawDcGenerator();
    void DrawDcMotor();
    void DrawStepperMotor();
    void DrawStepperRotor();

    // The pole pieces, flux arrows, pole letters and slip rings the two AC
    // generators share; `lineNote` adds the multi-turn armature's note.
    void drawGeneratorField(int32_t fluxColour, bool lineNote);
    // The single loop, its end view and the wave marker at RotorPosition.
    void drawSingleLoop();
    // The DC generator's armature and commutator at RotorPosition.
    void drawCommutatedCoil();
    // The single-coil output's marker: stepped on by a drawing that answers
    // an action, drawn where it stood by a layout-only redraw.
    void drawWaveMarker();

    int16_t m_markerShownAt = -1; // where the marker was last drawn; -1 none
};
