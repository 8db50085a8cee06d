#pragma once

#include "shell/SubTopicRow.h"

#include <QString>
#include <cstdint>

class Timer;

// "Component Testing": how common components are checked with instruments.
// A random resistor measured three ways, a capacitor charged and discharged
// through a voltmeter (animated by Timer1), ohmmeter tests of a diode, an
// SCR and an NPN transistor, a test that tells NPN from PNP, a diode probe
// on a ramp waveform and a logic probe (animated by Timer1 and Timer2).
// The window takes no typed values: Trigger(0) steps each sub-topic.
class ComponentTesting : public SubTopicTableForm<ComponentTesting> {
    Q_OBJECT
public:
    ComponentTesting();

    // The step of a sub-topic's test list (sub-topics 2 to 7).
    int16_t TestCounter = 0;
    // Inverted by every press: sub-topic 1 discharging (-1) or charging (0),
    // sub-topic 7 the flashing Pulse lamp.
    int16_t ToggleFlag = 0;
    // The voltmeter needle of sub-topic 1 (degrees; 140 zero, 40 full scale).
    int16_t NeedleAngle = 140;
    // The charge curve of sub-topic 1.
    double CurveTime = 0;
    double PreviousCurveTime = 0;
    double CurveValue = 0;
    double PreviousCurveValue = 0;
    // Segments of the charge curve drawn in the current run.
    int16_t CurveSteps = 0;
    // The capacitor of sub-topic 1 (farads).
    double Capacitance = 0.0001;
    // The random resistor and test voltage of sub-topic 0.
    double ResistorValue = 1;
    double TestVoltage = 1;
    int16_t ResistorExponent = 0;
    // The logic probe's single pulse: 0 waiting, 1 running, 2 over.
    int16_t PulseStage = 0;

    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    void Timer1_Timer();
    void Timer2_Timer();

    // The drawing of "Identifying Transistor Types.", callable by name.
    Q_INVOKABLE void sub5();

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    void onUnload() override;

private:
    void setTriggerCaption(const QString& caption);
    void stopTimers();

    void DrawResistors();
    void DrawCapacitors();
    void DrawDiodes();
    void DrawScrTests();
    void DrawNpnTests();
    void DrawDiodeProbe();
    void DrawLogicProbeTests();

    // Sub-topic 0.
    void pickResistor();
    void drawResistorBands();
    void drawOhmmeterReadout();
    // Sub-topic 1: the start of its drawing (restart: a new run of the
    // animation), one animation step (only what moves), and the circuit with
    // the animation as far as it has run.
    void CapacitorAction(bool restart);
    void CapacitorStep();
    void drawAnimationSoFar();
    void drawChargeTestCircuit();
    double curveValue(double time) const;
    void drawCurveSegment(double fromTime, double fromValue, double toTime, double toValue) const;
    // Sub-topic 7: the logic levels of the single pulse, "1" while it runs.
    void drawPulseLevels() const;
    // The highlighted test list of sub-topics 2 to 5.
    struct TestList;
    void drawTestList(const TestList& list) const;
    // Sub-topics 4 and 5.
    static void drawJunctionModel(bool npn, int16_t cutWidth);
    static void drawTransistorFigure(bool facingLeft, bool npn);
    static void drawTerminalDots(bool facingLeft);

    // Figures.
    static void DrawMeterSymbol(int16_t x, int16_t y, int32_t colour, const QString& label);
    static void DrawSegmentDigit(int16_t x, int16_t y, int16_t digit);
    static void DrawVoltmeterDial(const QString& label, int16_t angle);
    static void DrawOhmmeter(int16_t x, int16_t y, int16_t angle, int16_t leadCase);
    static void DrawTestDiode(int16_t x, int16_t y, int16_t forward, int32_t colour = 1);
    static void DrawTestScr(int16_t x, int16_t y);
    static void DrawBlackProbe(int16_t x, int16_t y);
    static void DrawRedProbe(int16_t x, int16_t y);
    static void DrawReadingBox(int16_t x, int16_t y, const QString& reading);
    static void DrawBreakMark(int16_t x, int16_t y);
    static void DrawProbeLamp(int16_t x, int16_t y, int32_t colour);
    void DrawLogicProbe(int16_t x, int16_t y, int16_t state);
    static void drawDisplayWindow(int16_t x, int16_t y, int16_t width, int16_t height);
};
