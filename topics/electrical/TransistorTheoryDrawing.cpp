/*
 * Draws the pictures and worked calculations of sub-topics 0 to 5, from the construction of the
 * transistor to the simple signal amplifier. Each method sets the caption, paints its circuit at
 * fixed pixel positions and labels it; apart from the construction, which has no values, each then
 * opens a CalculationsPage and writes the same figures as worked rows. The principle, the DC
 * conditions and the switch store their currents back in the window's fields, and the
 * configurations store IE, so drawing changes state as well as reading it. Where an input cannot
 * be worked with, a WorkedResult carries a failure text down the chain in place of a number.
 */
#include "topics/electrical/TransistorTheory.h"


#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/Services.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <array>
#include <cmath>

using namespace worked;

namespace {

// The decimal a student typed for a value held in single precision, in
// plain digits: the shortest that reads back as the single (0.0005, not
// 0.000500000024); empty where it needs more than 64 characters.
QString typedDigits(double value)
{
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double, and the fixed format keeps out an exponent: 0.00001 gives "0.00001". If the buffer
    // is too small the error code is set and the empty string tells DrawTransistorConfigurations
    // that the value has no plain form.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return written.ec == std::errc() ? QString::fromLatin1(digits, written.ptr - digits) : QString();
}

// Its count of decimals.
int decimalsOf(const QString& digits)
{
    // "0.00001" has seven characters and its point at index 1, so 7 - 1 - 1 = 5 decimals. A whole
    // number, or the empty string of a value too long to write, counts as 0.
    const qsizetype point = digits.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
}

const QString Times = QStringLiteral("\u00D7");

// The columns of carriers crossing the slab, step n drawing the first n.
constexpr std::array<int16_t, 11> CarrierColumns = {306, 312, 319, 326, 332, 339, 345, 351, 358, 365, 372};

// The fixed current gains of the principle and of the DC operating conditions.
constexpr int PrincipleGain = 50;
// The principle's 50 has to agree with the 0.02 by which DrawNpnPrinciple derives IB from IC, as 1
// / 0.02 = 50. This 100 is also written out in the labels of DrawDcOperatingConditions, so a
// change here must be made in those texts too.
constexpr double OperatingGain = 100;

void battery(int16_t x, int16_t y, int16_t cells, bool positiveUp = true)
{
    // The flag is -1 for true, the same convention as TriggerState0, so the bool is translated and
    // not passed straight on.
    DrawBattery(x, y, cells, positiveUp ? -1 : 0);
}

// A red filled carrier square with its corner at (x, y).
void DrawCarrier(int16_t x, int16_t y)
{
    // The last pair of numbers is an offset from the corner, not a second corner. "BF" asks for a
    // filled box, "B" for an outline alone, and no letters for a plain line.
    DrawLine(0, x, y, 0, 3, 3, DarkRed, QStringLiteral("BF"));
}

// A carrier with a yellow trail down its left side.
void DrawCarrierWithTrail(int16_t x, int16_t y)
{
    DrawCarrier(x, y);
    // The trail takes the pixel column at x - 1, so a carrier covers x - 1 to x + 3. The entries
    // of CarrierColumns are at least 6 apart, which keeps one column's trails off the carriers of
    // the column before.
    DrawLine(0, x - 1, y, 0, 0, 3, Yellow);
}

void DrawBaseCarrier(int16_t x, int16_t y)
{
    DrawLine(0, x, y, 0, 3, 3, Yellow, QStringLiteral("BF"));
}

} // namespace

// ---- Sub-topic 0: construction ----------------------------------------------

void TransistorTheory::DrawNpnConstruction()
{
    setCaption(subTopicCaption());

    // The slab, its contacts and its two junctions.
    DrawLine(0, 100, 180, 0, 200, 50, Black, QStringLiteral("B"));
    // The slab spans x 100 to 300, so the two contacts, 89 to 99 and 301 to 311, lie just outside
    // its outline and do not paint over it.
    DrawLine(0, 89, 180, 0, 10, 50, DarkBlue, QStringLiteral("BF"));
    DrawLine(0, 301, 180, 0, 10, 50, DarkBlue, QStringLiteral("BF"));
    // The junctions at x 180 and 220 leave a base 40 wide between regions of 80, and the base lead
    // below starts at x 200, in the middle of it.
    DrawLine(0, 180, 180, 0, 0, 50, Black);
    DrawLine(0, 220, 180, 0, 0, 50, Black);

    // The pen runs from x 60 to 89, moves 222 without drawing to 311, then draws to 340. The jump
    // spans the contacts and the slab, and the two ends are where the emitter and collector dots
    // go.
    DrawCommands(60, 205, QStringLiteral("C0 R29 BR222 R29 "));
    DrawLine(0, 200, 230, 0, 0, 25, Black);

    label(120, 160, QStringLiteral("n-type"), Blue);
    label(180, 160, QStringLiteral("p-type"), DarkYellow);
    label(240, 160, QStringLiteral("n-type"), Blue);

    DrawDot(60, 205, DarkBlue);
    DrawDot(340, 205, Red);
    DrawDot(199, 255, DarkGreen);
    DrawSmallDot(187, 40, DarkRed);
    DrawSmallDot(187, 92, DarkRed);

    label(187, 260, QStringLiteral("Base"), DarkGreen);
    label(340, 190, QStringLiteral("Collector"), Red);
    label(20, 190, QStringLiteral("Emitter"), DarkBlue);
    label(105, 290, QStringLiteral("NPN Transistor Construction."), DarkYellow);

    // The symbol.
    DrawNpnTransistor(386, 80, QString());
    label(465, 110, QStringLiteral("Emitter"), DarkBlue);
    label(352, 70, QStringLiteral("Base"), DarkGreen);
    label(465, 40, QStringLiteral("Collector"), Red);
    label(380, 130, QStringLiteral("NPN Transistor Symbol"), DarkMagenta);

    // The two back-to-back diodes and their batteries.
    DrawCommands(120, 40, QStringLiteral("c4 r30 m+12,-7 d14 m-12,-7 br12 r50 u7 m+12,+7 r30 l30 m-12,+7 u7"));
    DrawLine(0, 146, 33, 0, 2, 14, DarkRed, QStringLiteral("BF"));
    DrawLine(0, 225, 33, 0, 3, 14, DarkRed, QStringLiteral("BF"));
    // The blank moves leave gaps for the two batteries drawn next, y 60 to 70 at x 120 and y 52 to
    // 84 at x 254. Moving a battery means changing its gap here as well.
    DrawCommands(120, 40, QStringLiteral("c4 d20 bd10 d22 r67 nu50 r67 u8 bu32 u11"));
    // This battery is turned over so that its negative end faces the emitter, while the next one
    // has its positive end towards the collector. That forward biases the base-emitter diode and
    // reverse biases the base-collector one, the normal working state of an NPN transistor.
    battery(120, 55, 1, false);
    battery(254, 45, 3);

    label(100, 20, QStringLiteral("Emitter"), DarkBlue);
    label(172, 20, QStringLiteral("Base"), DarkGreen);
    label(250, 20, QStringLiteral("Collector"), Red);
    label(100, 95, QStringLiteral("NPN Transistor construction can be"), DarkGrey);
    label(100, 105, QStringLiteral("represented as two back-to-back diodes."), DarkGrey);
}

// ---- Sub-topic 1: principle -------------------------------------------------

void TransistorTheory::DrawCarrierColumn(int16_t x)
{
    // The base strip painted by DrawNpnPrinciple runs from y 142 to 147, so a carrier at 143 lies
    // inside it. The strip and the slab have to be painted before any column, or they would cover
    // the carriers.
    DrawBaseCarrier(x, 143);
    // Seven carriers, from y 148 to 214 in steps of 11, fill the emitter half below the base
    // strip. The last ends at 217, short of the slab's lower edge at 220.
    for (int16_t y = 148; y <= 214; y += 11)
        DrawCarrierWithTrail(x, y);
    // Seven more, from y 72 to 138, fill the collector half. The lowest ends at 141, one pixel
    // above the base strip.
    for (int16_t y = 72; y <= 138; y += 11)
        DrawCarrier(x, y);
}

// The picture depends on BiasLevel alone: the step sets the number of carrier columns and the
// three currents, which are then stored in the fields and shown both beside the slab and on the
// calculations page. Values the fields held before are overwritten.
void TransistorTheory::DrawNpnPrinciple()
{
    setCaption(subTopicCaption());

    // The slab: emitter and collector regions, the thin base and its contacts.
    DrawLine(0, 300, 70, 0, 80, 150, DarkGreen, QStringLiteral("BF"));
    // The outline follows the fill because both cover the same rectangle; in the other order the
    // green would hide the black edge.
    DrawLine(0, 300, 70, 0, 80, 150, Black, QStringLiteral("B"));
    DrawLine(0, 300, 59, 0, 80, 10, DarkBlue, QStringLiteral("BF"));
    DrawLine(0, 300, 221, 0, 80, 10, DarkBlue, QStringLiteral("BF"));
    // Painted over the green slab, this strip splits it into the collector region above and the
    // emitter region below. It is only 5 deep in a slab of 150, to show how thin the base is.
    DrawLine(0, 300, 142, 0, 80, 5, Cyan, QStringLiteral("BF"));
    DrawLine(0, 288, 140, 0, 10, 10, DarkBlue, QStringLiteral("BF"));

    battery(200, 180, 1);
    battery(480, 105, 6);
    DrawCommands(200, 175, QStringLiteral("C0 U30 R88 BR52 BD106 L140 U60"));
    DrawCommands(340, 59, QStringLiteral("c0 U20 R140 D67 BD63 D82 L140 U20"));

    label(400, 100, QStringLiteral("n-type"), DarkGrey);
    label(400, 140, QStringLiteral("p-type"), DarkGrey);
    label(400, 180, QStringLiteral("n-type"), DarkGrey);
    label(370, 45, QStringLiteral("Collector."), Red);
    label(250, 130, QStringLiteral("Base."), DarkGreen);
    label(370, 235, QStringLiteral("Emitter."), DarkBlue);

    setTriggerCaption(0, QStringLiteral("Increase Bias"));
    setTriggerCaption(1, QStringLiteral("Decrease Bias"));
    DrawSmallDot(340, 251, DarkBlue);

    DrawCommands(350, 55, QStringLiteral("C4 U12 R110 D145"));
    DrawArrowDown(460, 195, DarkRed, 9);
    DrawCommands(275, 150, QStringLiteral("C2 L50 D75"));
    DrawArrowDown(225, 232, DarkGreen, 9);

    // Each bias step adds 0.2 x 10 mA of collector current; step 0 carries
    // the current of step 1 with no carriers drawn.
    const int step = std::clamp<int>(BiasLevel, 0, static_cast<int>(CarrierColumns.size()));
    // Step 3 gives 0.01 x 0.6 = 6 mA and the top step, 11, gives 22 mA. The max keeps step 0 at 2
    // mA, so IB is never zero and the currents always have something to show.
    CollectorCurrent = 0.01 * (0.2 * static_cast<double>(std::max(step, 1)));
    // IB is taken as 2% of IC, not of IE, so that IC / IB comes to the fixed gain of 50. At step 3
    // this makes 0.12 mA, and IE, summed below, 6.12 mA.
    BaseCurrent = CollectorCurrent * 0.02;
    // Step n draws columns 0 to n - 1. The clamp above, to the size of CarrierColumns, keeps the
    // index inside the array whatever BiasLevel holds.
    for (int column = 0; column < step; ++column)
        DrawCarrierColumn(CarrierColumns[static_cast<size_t>(column)]);
    EmitterCurrent = CollectorCurrent + BaseCurrent;

    label(280, 235, currentText(EmitterCurrent), DarkBlue);
    label(240, 160, currentText(BaseCurrent), DarkGreen);
    label(400, 60, currentText(CollectorCurrent), DarkRed);

    label(20, 70, QStringLiteral("IE = IC + IB"), DarkBlue);
    label(20, 90, QStringLiteral("IC = IE - IB"), Red);
    label(20, 110, QStringLiteral("IB = IE - IC"), DarkGreen);
    label(20, 130, QStringLiteral("Typically IB = 2% of IE"), DarkGreen);
    label(20, 150, QStringLiteral("therefore IC = 98% of IE"), Red);

    const QString gain = QStringLiteral("= %1").arg(PrincipleGain);
    const QString amplification = QStringLiteral("Current Amplification hsub(FE)");
    // fraction hands back the x where it ended, so the gain text follows it at a fixed distance
    // however wide the heading turns out to be.
    const int16_t end = fraction(20, 280, amplification, DarkRed, true, QStringLiteral("IC"), QStringLiteral("IB"));
    label(end + 10, 280, gain, DarkRed);
    label(200, 305, QStringLiteral("Note: use of upper case characters to signify DC conditions."), Black);

    // The page object is not used by name again, but it has to be declared before the calc rows
    // and stays in scope until the method ends. The other calculation pages here follow the same
    // pattern.
    CalculationsPage page(*this, 167);
    const QString ic = numberText(CollectorCurrent);
    const QString ib = numberText(BaseCurrent);
    const QString ie = numberText(EmitterCurrent);
    calcText(10, 25, QStringLiteral("IE = ") + ic + QStringLiteral(" + ") + ib + QStringLiteral(" = ")
                         + currentText(EmitterCurrent));
    calcText(10, 50, QStringLiteral("IC = ") + ie + QStringLiteral(" - ") + ib + QStringLiteral(" = ")
                         + currentText(CollectorCurrent));
    calcText(10, 75, QStringLiteral("IB = ") + ie + QStringLiteral(" - ") + ic + QStringLiteral(" = ")
                         + currentText(BaseCurrent));
    // At step 0 no carriers cross the slab, so the page leaves out the gain, although the rows
    // above still show the currents of step 1.
    if (step >= 1)
        calcFraction(10, 100, amplification, true, ic, ib, gain);
}

// ---- Sub-topic 3: DC operating conditions ----------------------------------

void TransistorTheory::DrawDcOperatingConditions()
{
    setCaption(subTopicCaption());

    label(125, 137, QStringLiteral("IB"), DarkGreen);
    label(230, 45, QStringLiteral("IC"), Red);
    label(275, 160, QStringLiteral("IE"), DarkBlue);

    DrawNpnTransistor(200, 125, QString());
    battery(100, 60, 4);
    battery(100, 161, 1);

    // The wire down x 269 breaks off from y 50 to 146, which leaves room for Rc and the
    // transistor, and the left side breaks off between the batteries. The pen ends at (140, 125),
    // where Rb is drawn further down.
    DrawCommands(100, 60, QStringLiteral("c0 U30 R169 D20 BD96 D64 L169 U39 BU8 U59 D21 R40"));
    DrawCommands(110, 50, QStringLiteral("C12 U15 R145 D58 BD60 c1 D52 L148 U25 BU25 U25"));
    DrawCommands(120, 136, QStringLiteral("C2 U3 R103 BM+23,+16 D50 L125 U10"));
    DrawCommands(137, 124, QStringLiteral("C0 U21 R25 D15"));
    DrawArrowDown(162, 118, Black, 7);
    DrawCommands(273, 90, QStringLiteral("c4 r45 bd120 l45"));

    label(50, 80, QStringLiteral("9V"), DarkMagenta);
    label(50, 160, QStringLiteral("1.5V"), DarkMagenta);
    DrawSmallDot(99, 125, Black);

    // The base resistor sets IB from the 0.9V left after the base-emitter
    // drop; IC is 100 times IB; the two batteries in series give 10.5V.
    // Each resistor once, with its value.
    DrawResistor(140, 125, QStringLiteral("b"), Blue, BaseResistance);
    label(400, 30, QStringLiteral("Rb = ") + worked::typedText(BaseResistance, signedResistanceText), Blue);
    // With Rb at 100k, IB = 0.9 / 100000 = 9 uA. A zero Rb gives no number; the failure is then
    // passed on by failedWith, so IC and VC report the same cause and no empty result is
    // dereferenced.
    const WorkedResult ib = quotientResult(1.5 - 0.6, BaseResistance);
    // IC is hFE x IB while the collector stays above 0V; past that the
    // transistor saturates: the collector sits at 0V and Rc alone sets IC.
    const WorkedResult linearIc = ib ? productResult(*ib, OperatingGain) : failedWith(ib);
    // The collector voltage the linear rule would give, used first as a test. For 9 uA and an Rc
    // of 3.3k, IC is 0.9 mA and VC = 10.5 - 2.97 = 7.53V, so the stage is linear. With an Rc of
    // 20k the drop would be 18V and VC -7.5V, which the supply cannot provide.
    const WorkedResult linearVc
        = linearIc ? singleResult(10.5 - static_cast<double>(CollectorResistance) * *linearIc) : failedWith(linearIc);
    // The comparison is strict, so a collector at exactly 0V still counts as linear, where both
    // rules give the same current. A failed result is never taken for saturation.
    const bool saturated = linearVc && *linearVc < 0;
    // Saturated, the whole 10.5V lies across Rc: for 20k that is 0.525 mA in place of the 0.9 mA
    // that the gain asks for.
    const WorkedResult ic = saturated ? quotientResult(10.5, CollectorResistance) : linearIc;
    const WorkedResult vc = saturated ? limitResult(0) : linearVc;
    // The fields are written after the choice between linear and saturated, so CollectorCurrent
    // gets the current that the labels show and not the linear figure that was rejected.
    assignResult(BaseCurrent, ib);
    assignResult(CollectorCurrent, ic);
    label(400, 50, QStringLiteral("Base current = ") + resultText(ib, currentText), DarkGreen);
    label(400, 70, QStringLiteral("Collector current = ") + resultText(ic, currentText), Red);
    DrawResistorVertical(269, 40, QStringLiteral("c"), DarkYellow, CollectorResistance);
    label(400, 90, QStringLiteral("RC = ") + worked::typedText(CollectorResistance, signedResistanceText), DarkYellow);

    label(20, 230, QStringLiteral("IE = IC + IB"), DarkBlue);
    label(20, 245, QStringLiteral("hFE = 100 (current gain or amplification)."), DarkGrey);
    fraction(20, 265, QStringLiteral("Base current IB"), DarkGreen, true, QStringLiteral("1.5V - 0.6V"),
             QStringLiteral("Rb"));
    label(20, 285, QStringLiteral("Collector current IC = IB ") + Times + QStringLiteral(" 100"), Red);
    label(20, 300, QStringLiteral("Collector voltage = 9V + 1.5V - (Rc ") + Times + QStringLiteral(" IC)"),
          DarkYellow);

    if (saturated) {
        // The message box service may be absent, in which case the drawing goes on without the
        // warning. Where it is present, the box is shown on each drawing of this sub-topic while
        // the stage is saturated.
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("Large values of IB will drive the transistor into saturation,\n"
                                       "i.e. collector clamped to zero volts. Reduce Rc value."),
                        QStringLiteral("Transistor Saturated."), platform::MessageButtons::Ok,
                        platform::MessageIcon::Exclamation);
    }
    // One text serves the label, the dimension line and the saturated row of the page, so the
    // three cannot differ in rounding.
    const QString collectorVolts = resultText(vc, voltageText);
    label(400, 110, QStringLiteral("VC = ") + collectorVolts, DarkRed);
    DrawVerticalDimension(318, 210, 53, DarkRed, 0, collectorVolts, 0, -1);

    CalculationsPage page(*this, 148);
    // Each row from the values the window holds, IB and IC carried on with
    // the figures the next row needs.  Saturated, hFE x IB is shown as the
    // current Rc cannot pass, then the IC that Rc sets.
    const StepTexts ibStep
        = step({typed(1.5), typed(0.6), typed(BaseResistance)}, [](const double* v) { return (v[0] - v[1]) / v[2]; },
               ib, {currentText, ResultForm::Restated, QStringLiteral("= ")});
    // step gives one operand text for each value passed in, in the same order, and the result in
    // its tail. Here operands 0 and 1 form the numerator and 2 the denominator, matching the order
    // in which the lambda reads v.
    calcFraction(10, 25, QStringLiteral("Base current IB"), true, ibStep.operands[0] + QStringLiteral(" - ") + ibStep.operands[1],
                 ibStep.operands[2], ibStep.tail());
    // typed marks a value that was entered or fixed, while a worked one such as *ib goes in bare.
    // *ib may be read only when ib succeeded, so a failed IB takes the other branch and its
    // failure text stands where the number would.
    const StepTexts icStep = ib ? step({*ib, typed(OperatingGain)}, [](const double* v) { return v[0] * v[1]; },
                                       linearIc, {currentText, ResultForm::Restated})
                                : StepTexts::failed({ib.failure, numberText(OperatingGain)}, linearIc.failure);
    // Built once for both outcomes: the saturated page shows it as the current that Rc cannot
    // pass, the linear page as IC itself.
    const QString gainProduct = icStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + icStep.operands[1]
                                + icStep.tail();
    if (saturated) {
        calcTextInside(10, 50, QStringLiteral("IB ") + Times + QStringLiteral(" 100 = ") + gainProduct
                                   + QStringLiteral(": more than Rc passes, the transistor saturates."));
        // ic already holds the limit set by Rc, so this step has to use the same division, 10.5 /
        // Rc, for the row to agree with its printed result.
        const StepTexts limit = step({typed(10.5), typed(CollectorResistance)},
                                     [](const double* v) { return v[0] / v[1]; }, ic, {currentText, ResultForm::Restated});
        calcText(10, 75, QStringLiteral("Collector current IC = ") + limit.operands[0] + QStringLiteral(" / ")
                             + limit.operands[1] + limit.tail());
        calcText(10, 95, QStringLiteral("Collector voltage = ") + collectorVolts + QStringLiteral(" (saturated)"));
        // The rows below work IC by the gain and VC by the linear drop, neither of which holds
        // once the collector is clamped, so the saturated page ends here.
        return;
    }
    calcText(10, 50, QStringLiteral("Collector current IC = ") + gainProduct);
    // All three operands are needed even when IC failed: the row is still printed, with the
    // failure text in the place of IC and again as the result.
    const StepTexts vcStep
        = ic ? step({typed(10.5), typed(CollectorResistance), *ic}, [](const double* v) { return v[0] - v[1] * v[2]; },
                    vc, {voltageText, ResultForm::Restated})
             : StepTexts::failed({QStringLiteral("10.5"), worked::typedText(CollectorResistance, numberText), ic.failure}, vc.failure);
    calcTextInside(10, 75, QStringLiteral("Collector voltage = ") + vcStep.operands[0] + QStringLiteral(" - (")
                               + vcStep.operands[1] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                               + vcStep.operands[2] + QStringLiteral(")") + vcStep.tail());
}

// ---- Sub-topic 4: the transistor switch ------------------------------------

void TransistorTheory::DrawTransistorSwitch()
{
    setCaption(subTopicCaption());

    // Fixed parts: 12V supply, Rb 1k, Rc 250R; the transistor is 10R when
    // on and 10M when off.
    constexpr double SwitchRb = 1000;
    // These figures and the ON and OFF resistances further down are also written out in some of
    // the labels, such as "12v" and "10ohms". The texts do not follow the constants, so the two
    // must be changed together.
    constexpr double SwitchRc = 250;
    constexpr double Supply = 12;

    DrawNpnTransistor(141, 135, QString());
    DrawResistorVertical(100, 135, QStringLiteral("b"), Blue, SwitchRb);
    DrawResistorVertical(210, 45, QStringLiteral("c"), DarkYellow, SwitchRc);
    DrawCommands(120, 135, QStringLiteral("c0 L20 BD45 D28 D30 R110 nu70 R90 U75 BU42 U90 L90 D20"));
    battery(300, 110, 4);
    battery(100, 195, 1);

    label(310, 85, QStringLiteral("12v"), DarkRed);
    label(300, 245, QStringLiteral("Transistor OFF resistance = 10MOhms"), DarkGrey);
    label(300, 260, QStringLiteral("Transistor ON resistance = 10ohms"), DarkGrey);
    DrawSmallDot(210, 238, Black);

    // Any value other than 0 counts as closed, though the field's own value for it is -1. The raw
    // field, not this bool, is handed to the switch symbol.
    const bool closed = TriggerState0 != 0;
    DrawPushSwitch(120, 120, TriggerState0, QStringLiteral("S1"));

    double transistorR = 0;
    double baseVolts = 0;
    double collectorVolts = 0;
    if (closed) {
        transistorR = 10;
        // The caption names what the next press will do, so it is the opposite of the present
        // state: a closed switch offers to open.
        setTriggerCaption(0, QStringLiteral("Open S1"));
        // The base current's path belongs to the closed state alone. From (165, 143) it goes left
        // 37 and down 50 to (128, 193), the point given to the arrow that follows.
        DrawCommands(165, 143, QStringLiteral("C2 L37 D50"));
        DrawArrowDown(128, 193, DarkGreen, 7);
        DrawLine(0, 195, 50, 0, 0, 50, DarkBlue);
        DrawArrowUp(195, 50, DarkBlue, 7);
        label(180, 70, QStringLiteral("IC"), DarkBlue);
        baseVolts = 0.6;
        // The voltage across Rb is what remains after the 0.6V at the base: (2.5 - 0.6) / 1000 =
        // 1.9 mA.
        BaseCurrent = InSingleRange((2.5 - 0.6) / SwitchRb);
    } else {
        // baseVolts keeps its starting 0 in this state, in step with the zero base current, and
        // only the transistor's resistance is needed for the collector side.
        transistorR = 10000000;
        setTriggerCaption(0, QStringLiteral("Close S1"));
        BaseCurrent = 0;
    }
    // One circuit either way: Rc in series with the transistor's ON or OFF
    // resistance, the collector voltage the drop across the transistor, as
    // the page works them.
    CollectorResistance = SwitchRc;
    // Closed, this is 12 / 260, about 46 mA, and the drop across 10 ohms is about 0.46V. Open, it
    // is 12 / 10000250, about 1.2 uA, and nearly the whole 12V stands across the transistor. The
    // fixed Rc keeps the divisor above zero in both states.
    CollectorCurrent = Supply / (SwitchRc + transistorR);
    collectorVolts = CollectorCurrent * transistorR;

    label(400, 60, QStringLiteral("Rb = ") + resistanceText(SwitchRb), Blue);
    label(400, 75, QStringLiteral("Base voltage = ") + voltageText(baseVolts), DarkGrey);
    label(400, 90, QStringLiteral("Base current = ") + currentText(BaseCurrent), DarkGreen);
    label(400, 105, QStringLiteral("Rc = ") + resistanceText(SwitchRc), DarkYellow);
    label(400, 120, QStringLiteral("Collector current = ") + currentText(CollectorCurrent), DarkBlue);
    label(400, 135, QStringLiteral("Collector voltage = ") + voltageText(collectorVolts), Red);
    DrawLine(0, 215, 100, 0, 50, 0, Red);
    DrawVerticalDimension(260, 237, 61, Red, -1, voltageText(collectorVolts), 0, -1);

    fraction(20, 275, QStringLiteral("Collector current IC"), DarkBlue, true, QStringLiteral("12"),
             QStringLiteral("Rc + ON/OFF resistance"));
    label(20, 295, QStringLiteral("Collector voltage = IC ") + Times + QStringLiteral(" ON or OFF resistance"), Red);

    CalculationsPage page(*this, 148);
    const StepTexts currentStep = step({typed(Supply), typed(SwitchRc), typed(transistorR)},
                                       [](const double* v) { return v[0] / (v[1] + v[2]); }, CollectorCurrent,
                                       currentText);
    calcFraction(10, 25, QStringLiteral("Collector current IC"), true, currentStep.operands[0],
                 currentStep.operands[1] + QStringLiteral(" + ") + currentStep.operands[2],
                 QStringLiteral("= ") + currentStep.result);
    // CollectorCurrent goes in without typed because it was worked in the row above, while the
    // transistor's resistance is a given figure.
    const StepTexts voltsStep = step({CollectorCurrent, typed(transistorR)}, [](const double* v) { return v[0] * v[1]; },
                                     collectorVolts, voltageText);
    calcText(10, 50, QStringLiteral("Collector voltage = ") + voltsStep.operands[0] + QStringLiteral(" ") + Times
                         + QStringLiteral(" ") + voltsStep.operands[1] + QStringLiteral(" = ") + voltsStep.result);
}

// ---- Sub-topic 5: simple signal amplifier ----------------------------------

void TransistorTheory::DrawSignalAmplifier()
{
    setCaption(subTopicCaption());
    const QString av = decimalText(VoltageGain);

    DrawNpnTransistor(141, 135, QString());
    DrawResistorVertical(125, 45, QStringLiteral("1"), DarkGreen, 0);
    DrawResistorVertical(210, 45, QStringLiteral("2"), Red, 0);
    DrawCommands(250, 45, QStringLiteral("c0 L125 BD55 D35 nr20 L25 BL30 D20 BD25 D20 R140 U30 BU62 R20"));
    DrawCapacitor(230, 108, QStringLiteral("out"), DarkGrey, 0, 0);
    DrawCapacitor(70, 135, QStringLiteral("in"), DarkGrey, 0, 0);

    DrawDot(70, 153, Blue);
    DrawDot(70, 182, Blue);
    DrawDot(285, 108, Red);

    label(260, 30, QStringLiteral("12V"), DarkRed);
    label(50, 162, QStringLiteral("Input"), Blue);
    label(300, 90, QStringLiteral("Output"), Red);
    label(400, 80, QStringLiteral("AC gain Av = ") + av, Black);

    DrawSmallDot(210, 45, Black);
    DrawSmallDot(210, 108, Black);
    DrawSmallDot(125, 135, Black);
    DrawEarth(170, 200);
    DrawSmallDot(170, 200, Black);

    markup(50, 285, QStringLiteral("Transistor current gain uses the symbol hsub(fe)."), Black);
    fraction(370, 285, QStringLiteral("hsub(fe)"), Black, true, QStringLiteral("Ic"), QStringLiteral("Ib"));
    label(50, 300, QStringLiteral("Note: use of lower case fe to denote AC current gain."), Black);

    label(400, 40, QStringLiteral("Input = ") + worked::typedText(InputVoltage, voltageText) + QStringLiteral("p-p"), Blue);
    // The input's sketch stays within its axes, clear of the note below.
    DrawSineSketch(50, 250, std::min(static_cast<double>(InputVoltage) * 100, 25.0), Blue);

    // The output cannot swing beyond the 12V supply.
    constexpr double Supply = 12;
    // The full product is kept apart from vout because the page shows it even when the output is
    // clipped. An input of 0.15V with a gain of 100 gives 15V here and 12V in vout.
    const double amplified = static_cast<double>(VoltageGain) * InputVoltage;
    double vout = amplified;
    if (vout > Supply) {
        vout = Supply;
        label(380, 150, QStringLiteral("Output Distorted."), DarkGreen);
    }
    // Taken after the clipping, so a positive output draws at most 12 x 5 = 60 high.
    double waveAmplitude = vout * 5;
    DrawAmplifierOutputWave(300, 180, waveAmplitude, Red);

    label(400, 60, QStringLiteral("Output = ") + voltageText(vout) + QStringLiteral("p-p"), Red);
    label(20, 250, QStringLiteral("mV"), Black);
    label(260, 160, QStringLiteral("Volts"), Black);
    label(330, 250, QStringLiteral("Output amplitude = Input ") + Times + QStringLiteral(" Av"), Red);
    label(300, 5, QStringLiteral("Waveform amplitudes are not to scale."), Black);

    CalculationsPage page(*this, 148);
    // The product as worked; an output clipped at the supply says so.
    // The input is carried with the figures the product needs; the clipping
    // goes on a line of its own where the row would run off the page.
    const StepTexts productStep = step({typed(InputVoltage), typed(VoltageGain)},
                                       [](const double* v) { return v[0] * v[1]; }, amplified,
                                       {voltageText, ResultForm::Restated});
    const QString amplifiedText = productStep.result;
    const QString factors = QStringLiteral("Output amplitude = ") + productStep.operands[0] + QStringLiteral(" ") + Times
                            + QStringLiteral(" ") + productStep.operands[1];
    const QString product = factors + QStringLiteral(" = ");
    // The same strict test that clipped vout above, so the page and the picture agree: a product
    // of exactly 12V is shown as an ordinary result.
    if (amplified > Supply) {
        const QString clipped = QStringLiteral("(clipped at the ") + voltageText(Supply) + QStringLiteral(" supply) = ")
                                + voltageText(vout);
        const QString row = product + amplifiedText + QStringLiteral(" ") + clipped;
        // The row starts at x 10. If text of this width would need a start left of that, it does
        // not fit, and the clipping moves to a second row, lower and indented.
        if (FitRightEdge(10, WidestText({row}, TextSize, false)) >= 10) {
            calcText(10, 25, row);
        } else {
            calcText(10, 25, product + amplifiedText);
            calcText(30, 45, clipped);
        }
    } else {
        // tail brings its own equals sign, so this row is built on factors; using product would
        // print the sign twice.
        calcText(10, 25, factors + productStep.tail());
    }
}

// ---- Sub-topic 2: the three configurations ---------------------------------


void TransistorTheory::DrawTransistorConfigurations()
{
    setCaption(subTopicCaption());

    // IE = IC + IB, and the gain of each configuration; a zero divisor
    // leaves a gain that cannot be worked out.
    const WorkedResult ie = singleResult(static_cast<double>(CollectorCurrent) + BaseCurrent);
    // IC and IB are the inputs of this sub-topic and IE is derived from them, replacing whatever
    // EmitterCurrent held.
    assignResult(EmitterCurrent, ie);
    // For an IC of 1 mA and an IB of 10 uA, IE is 1.01 mA and the three gains are hFE = 100, hFB =
    // 0.99 and hFC = 101. The last two divide by or into IE, so they take over its failure when
    // the sum has none to offer.
    const WorkedResult hfe = quotientResult(CollectorCurrent, BaseCurrent);
    const WorkedResult hfb = ie ? quotientResult(CollectorCurrent, *ie) : failedWith(ie);
    const WorkedResult hfc = ie ? quotientResult(*ie, BaseCurrent) : failedWith(ie);
    const QString ic = worked::typedText(CollectorCurrent, currentText);
    const QString ib = worked::typedText(BaseCurrent, currentText);
    // The emitter current as the sum of the currents as typed, rounded as it
    // stands: the page's IE row prints the same.
    const QString emitter
        = ie ? exactText(typedValue(CollectorCurrent) + typedValue(BaseCurrent), currentText) : ie.failure;

    // These three lines divide the picture into a panel for each configuration and one at the
    // bottom left for the current equations. They come first, so the circuits are drawn over them.
    DrawLine(2, 240, 0, 0, 0, 318, LightGrey); // down to the picture's foot
    DrawLine(2, 240, 165, 0, 340, 0, LightGrey);
    DrawLine(2, 0, 255, 0, 240, 0, LightGrey);

    constexpr int16_t GainSize = 10;

    // Common emitter, top left.
    DrawNpnTransistor(80, 85, QString());
    battery(40, 121, 1);
    battery(210, 60, 4);
    DrawCommands(40, 121, QStringLiteral("c0 U36 r60 br49 bu35 u40 r61 d52 bd40 d52 l61 nu40 l109 u23"));
    DrawSmallDot(149, 154, Black);
    label(80, 160, QStringLiteral("Common emitter."), DarkGrey);
    fraction(30, 180, QStringLiteral("hsub(FE)"), Blue, true, QStringLiteral("IC"), QStringLiteral("IB"), false,
             GainSize);
    DrawHorizontalDimension(45, 95, 25, DarkBlue, QStringLiteral("IB"), 0, -1);
    DrawVerticalDimension(165, 60, 15, Red, -1, QStringLiteral("IC"), 0, -1);
    DrawVerticalDimension(165, 151, 10, DarkMagenta, -1, QStringLiteral("IE"), 0, -1);
    label(30, 210, QStringLiteral("Collector current = ") + ic, Red);
    label(30, 225, QStringLiteral("Base current = ") + ib, DarkBlue);
    label(30, 240, QStringLiteral("Current gain = ") + resultText(hfe, decimalText), Black);

    // Common base, top right.
    DrawNpnTransistorBaseDownEmitterLeft(400, 40);
    battery(310, 50, 1);
    battery(500, 35, 4);
    DrawCommands(310, 50, QStringLiteral("c0 u28 r25 br120 r45 d15 bd40 d20 l98 nu20 l92 u40"));
    DrawSmallDot(402, 97, Black);
    label(360, 100, QStringLiteral("Common base."), DarkGrey);
    fraction(270, 130, QStringLiteral("hsub(FB)"), Blue, true, QStringLiteral("IC"), QStringLiteral("IE"), false,
             GainSize);
    DrawHorizontalDimension(315, 12, 30, DarkMagenta, QStringLiteral("IE"), -1, 0);
    DrawHorizontalDimension(435, 12, 30, Red, QStringLiteral("IC"), -1, 0);
    DrawVerticalDimension(390, 96, 8, DarkBlue, -1, QStringLiteral("IB"), -1, 0);
    label(360, 120, QStringLiteral("Collector current = ") + ic, Red);
    label(360, 135, QStringLiteral("Emitter current = ") + emitter, DarkMagenta);
    label(360, 150, QStringLiteral("Current gain = ") + resultText(hfb, decimalText), Black);

    // Common collector, bottom right.
    DrawNpnTransistorEmitterUp(360, 215);
    battery(320, 235, 1);
    battery(500, 190, 4);
    DrawCommands(320, 235, QStringLiteral("c0 u20 r40 br69 bu35 u10 r71 d20 bd40 d35 l71 nu20 l110 u20"));
    DrawSmallDot(429, 265, Black);
    label(360, 270, QStringLiteral("Common collector."), DarkGrey);
    fraction(280, 180, QStringLiteral("hsub(FC)"), Blue, true, QStringLiteral("IE"), QStringLiteral("IB"), false,
             GainSize);
    DrawHorizontalDimension(330, 222, 25, DarkBlue, QStringLiteral("IB"), 0, -1);
    DrawVerticalDimension(420, 263, 6, Red, -1, QStringLiteral("IC"), -1, 0);
    DrawHorizontalDimension(435, 177, 25, DarkMagenta, QStringLiteral("IE"), 0, -1);
    label(250, 285, QStringLiteral("Emitter current = ") + emitter, DarkMagenta);
    label(250, 300, QStringLiteral("Base current = ") + ib, DarkBlue);
    // A long gain prints a size or two smaller rather than run past the
    // right edge: the currents' rows stand left of it.
    const QString collectorGain = QStringLiteral("Current gain = ") + resultText(hfc, decimalText);
    label(480, 293, collectorGain, Black, false, FitSizeCode(480, {collectorGain}, TextSize, false, 5));

    label(10, 260, QStringLiteral("NOTE: IE = IC + IB"), Black);
    label(53, 275, QStringLiteral("IC = IE - IB"), Black);
    label(53, 290, QStringLiteral("IB = IE - IC"), Black);
    label(10, 305, QStringLiteral("This applies to each configuration."), Black);

    CalculationsPage page(*this, 267);
    // Each row from the currents the window holds: IE, worked from IC and
    // IB, carried into each row with the figures that row needs.
    const double icValue = CollectorCurrent;
    // The page works from these copies, and the two lambdas below are shared by its rows. Each
    // reads v[0] and v[1], so operands must be listed with the numerator, or the current being
    // subtracted from, first.
    const double ibValue = BaseCurrent;
    const auto quotient = [](const double* v) { return v[0] / v[1]; };
    const auto difference = [](const double* v) { return v[0] - v[1]; };
    calcText(10, 20, QStringLiteral("Common emitter."));
    const StepTexts hfeStep = step({typed(icValue), typed(ibValue)}, quotient, hfe, decimalText);
    calcFraction(10, 45, QStringLiteral("hsub(FE)"), true, hfeStep.operands[0], hfeStep.operands[1],
                 QStringLiteral("= ") + hfeStep.result);
    // IE as the sum of the currents as typed, printed to their decimals, so
    // that IE - IC and IE - IB give them back exactly; currents too long for
    // plain digits are carried as the steps give them.
    const QString icDigits = typedDigits(CollectorCurrent);
    const QString ibDigits = typedDigits(BaseCurrent);
    // The longer of the two sets of decimals is enough to write the sum exactly. With 0.001 and
    // 0.00001 that is 5, IE prints as 0.00101, and taking 0.001 away gives 0.00001 again.
    const int decimals = std::max(decimalsOf(icDigits), decimalsOf(ibDigits));
    // Both currents must have a plain form of at most 16 characters and 12 decimals. A current
    // left by an earlier calculation can carry a long tail of digits, and then the whole page uses
    // the rounded figures of the steps.
    const bool plain = !icDigits.isEmpty() && !ibDigits.isEmpty() && icDigits.size() <= 16 && ibDigits.size() <= 16
                       && decimals <= 12;
    // The 0.0 merely fills the place of a failed sum: the rows that compute with ieValue come
    // after the return taken when ie has failed.
    const double ieValue = plain ? icDigits.toDouble() + ibDigits.toDouble() : (ie ? static_cast<double>(*ie) : 0.0);
    // Writing the sum to a fixed number of decimals also removes the tiny error of binary
    // addition, which would otherwise show as extra digits.
    const QString ieDigits = QString::number(ieValue, 'f', decimals);
    if (plain) {
        // With no operands and no function, the step is used just for its closing text.
        // carriedNumber hands it the exact digits of IE, the same ones that the difference rows
        // below start from.
        StepOptions ieOptions(currentText, ResultForm::Restated);
        ieOptions.carriedNumber = ieDigits;
        calcText(10, 70, QStringLiteral("IE = ") + icDigits + QStringLiteral(" + ") + ibDigits
                             + step({}, {}, ieValue, ieOptions).tail());
    } else {
        const StepTexts ieStep = step({typed(icValue), typed(ibValue)}, [](const double* v) { return v[0] + v[1]; }, ie,
                                      {currentText, ResultForm::Restated});
        calcText(10, 70, QStringLiteral("IE = ") + ieStep.operands[0] + QStringLiteral(" + ") + ieStep.operands[1]
                             + ieStep.tail());
    }
    calcText(10, 100, QStringLiteral("Common base."));
    // Without IE none of the remaining rows can be worked. They keep their places and show the
    // failure text instead, and the method returns before a row that needs the value.
    if (!ie) {
        calcFraction(10, 125, QStringLiteral("hsub(FB)"), true, worked::typedText(CollectorCurrent, numberText), ie.failure,
                     QStringLiteral("= ") + hfb.failure);
        calcText(10, 150, QStringLiteral("IB = ") + ie.failure);
        calcText(10, 175, QStringLiteral("Common collector."));
        calcFraction(10, 200, QStringLiteral("hsub(FC)"), true, ie.failure, worked::typedText(BaseCurrent, numberText),
                     QStringLiteral("= ") + hfc.failure);
        calcText(10, 225, QStringLiteral("IC = ") + ie.failure);
        return;
    }
    // Uses ieValue and not *ie, so the divisor is the IE of the row above, with the same digits.
    const StepTexts hfbStep = step({typed(icValue), ieValue}, quotient, hfb, decimalText);
    calcFraction(10, 125, QStringLiteral("hsub(FB)"), true, hfbStep.operands[0], hfbStep.operands[1],
                 QStringLiteral("= ") + hfbStep.result);
    const auto differenceRow = [&](Int16 y, const QString& name, double result, const QString& subtracted,
                                   const QString& resultDigits) {
        // In the plain case the answer is not computed: IE was written as the exact sum, so the
        // remaining current's own digits are the difference, and they are then repeated as a
        // current with its unit.
        if (plain) {
            calcText(10, y, name + ieDigits + QStringLiteral(" - ") + subtracted + QStringLiteral(" = ") + resultDigits
                                + QStringLiteral(" = ") + displayText(resultDigits.toDouble(), currentText));
            return;
        }
        // The lambda is not given the subtracted current as a number, so it is recovered from the
        // sum: in the IB row result is IB, and IC + IB - IB leaves IC.
        const StepTexts differenceStep = step({ieValue, typed(icValue + ibValue - result)}, difference, result,
                                              {currentText, ResultForm::Restated});
        calcText(10, y, name + differenceStep.operands[0] + QStringLiteral(" - ") + differenceStep.operands[1]
                            + differenceStep.tail());
    };
    // The two calls mirror each other. This one solves for IB and so subtracts the digits of IC;
    // the last row of the page solves for IC and subtracts those of IB. Swapping the last two
    // arguments would print a false equation.
    differenceRow(150, QStringLiteral("IB = "), ibValue, icDigits, ibDigits);
    calcText(10, 175, QStringLiteral("Common collector."));
    const StepTexts hfcStep = step({ieValue, typed(ibValue)}, quotient, hfc, decimalText);
    calcFraction(10, 200, QStringLiteral("hsub(FC)"), true, hfcStep.operands[0], hfcStep.operands[1],
                 QStringLiteral("= ") + hfcStep.result);
    // Closes the loop of the page: IC, typed at the start and added into IE, comes back as the
    // difference, which shows that the same current equation holds for each configuration.
    differenceRow(225, QStringLiteral("IC = "), icValue, ibDigits, icDigits);
}
