#pragma once

#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPoint>
#include <cstdint>

// "Three Phase Systems": how three coils 120 degrees apart generate three
// EMFs, the balanced star generator, balanced and unbalanced star loads, the
// balanced delta load, star and delta transformations and the phasor output
// of an unbalanced delta network.  Figures are drawn in bright colours on a
// black drawing area.  Every set-up restores all values to their defaults;
// entered values are stored as their magnitude and never range-limited.
class ThreePhase : public ValueButtonForm<ThreePhase> {
    Q_OBJECT
public:
    ThreePhase();

    Q_INVOKABLE void results() override;

    // The window's values (volts, ohms, watts, henries, farads).
    int16_t TriggerState = 0;     // rotation step 0, 2, 1 (sub-topic 0); toggle 0 / -1 (1 and 5)
    double SupplyVoltage = 415;    // the line voltage; the phase or line voltage in sub-topic 1
    double LoadResistance = 65;
    double RedPhasePower = 50;
    double YellowPhasePower = 100;
    double BluePhasePower = 25;
    double Impedance1 = 10;
    double Impedance2 = 20;
    double Impedance3 = 30;
    double ResistanceR1 = 200;
    double ResistanceR2 = 10;
    double InductanceL = 0.195;
    double CapacitanceC = 0.00025;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void setButtonCaption(int index, const QString& caption);
    void setTriggerCaption(const QString& caption);

    // Drawing procedures of the sub-topics.
    void DrawGenerationOfEmf();
    void DrawBalancedStarGenerator();
    void DrawBalancedStarLoad();
    void DrawUnbalancedStarLoad();
    void DrawBalancedDeltaLoad();
    void DrawStarDeltaTransformation();
    void DrawPhasorOutput();

    // The star and delta symbols, hanging from the red terminal at (x, y):
    // kind "Inductor" or "Resistor" fills the gaps of the limbs; any other
    // kind leaves them open.
    void DrawStarConnection(int x, int y, const QString& kind);
    void DrawDeltaSymbol(int x, int y, const QString& kind);

    // Pieces several sub-topics share.
    // A generator's coil ends about its rotor centre (centreX, 65) in the
    // colours of the rotation step.
    void drawCoilEnds(int centreX, int32_t vertical, int32_t rising, int32_t falling);
    // "Phase Voltage = Line Voltage over root 3", the root drawn by hand
    // under the bar: the "3" at threeX and the root sign from rootX, both
    // moved 5 units left per zoom step when followZoom.  Returns the x where
    // the value ends.
    int drawPhaseVoltageFraction(int x, int y, int32_t colour, const QString& phaseText, int threeX, int rootX,
                                  bool followZoom);
    // A supply line from its arrowhead at (x, y), length to the right, then
    // turn down (negative: up) to its terminal when turn is not 0.
    static void drawSupplyLine(int32_t colour, int x, int y, int length, int turn);
    // A current arrow: a line from `from` by `by` with a wedge head of
    // radius 6 at `head` from headAngle degrees, and its name.
    static void drawCurrentArrow(int32_t colour, QPoint from, QPoint by, QPoint head, double headAngle,
                                 const QString& name, QPoint namePlace);
    // A result's display text from its true value worked from the typed
    // decimals, rounded as it stands, or the rule's word where it could not
    // be worked out.
    static QString shownText(const WorkedResult& result, double trueValue, const worked::Format& format);
    // A result from its true value: "undefined" where `divisor` is zero,
    // "out of range" beyond the single range.
    static WorkedResult resultOf(double trueValue, double divisor = 1);
    // A worked step from its true operands and true result; a result that
    // could not be worked out prints its word, each operand its display text.
    static worked::StepTexts stepOf(std::initializer_list<worked::Operand> operands, const worked::Work& work,
                                    const WorkedResult& result, double trueValue, const worked::StepOptions& options);
    // The same printed "= number = shown", the plain number restating the
    // shown value; a result too large for a single to hold its units digit
    // prints "= shown" alone.  `tail` is what follows the operands.
    struct RestatedStep {
        worked::StepTexts texts;
        QString tail;
    };
    static RestatedStep restatedStepOf(std::initializer_list<worked::Operand> operands, const worked::Work& work,
                                       const WorkedResult& result, double trueValue, const worked::Format& format);
    // A line current's arrow from x to x + 100 at y, pointing right, with
    // its name on it kept between the drawing x's left and right.
    static void drawCurrentBetween(int x, int y, int32_t colour, const QString& name, int left, int right);
    // a / b and a x b of results that may have failed: the first failure
    // carries on.
    static WorkedResult quotientOf(const WorkedResult& a, const WorkedResult& b);
    static WorkedResult productOf(const WorkedResult& a, const WorkedResult& b);
    // The root of three worked to the figures the pages print at the top of
    // a calculations page.
    void writeRootThree();
    int labelUnderRootThree(int x, int y, const QString& after, int32_t colour);
};
