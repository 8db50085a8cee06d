/*
 * Works out a two-transistor amplifier from its h-parameters and draws one of four pages about it.
 * DrawCascadedAmplifier does the whole calculation first, whatever page is shown, because the
 * second stage's input loads the first and the first stage's output impedance feeds the second.
 * InputGroup then picks the figure, the button caption, the formula rows and the worked rows of
 * the calculations page. Results travel as WorkedResult, so a step that cannot be worked hands its
 * failure on to the steps that need it. The helpers in the unnamed namespace chain these results
 * and turn them into text.
 */
#include "topics/electrical/BipolarTransistors.h"

#include "library/WorkedStep.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString SpacedTimes = QStringLiteral(" \u00D7 ");

// The action button names the page its next click shows.
const char* const PageButtonCaptions[] = {"TR1 Analysis", "TR2 Analysis", "Overall Analysis", "Operation"};
// The calculations page's height on each page.
constexpr int PageHeights[] = {148, 267, 167, 234};

// A step from earlier results that must all be there: the first failure
// carries on into it.
template <class Compute>
WorkedResult from(std::initializer_list<const WorkedResult*> inputs, Compute compute)
{
    // The inputs are tested in the order the caller lists them, so when several have failed the
    // earliest in the list decides which failure is carried on.
    for (const WorkedResult* input : inputs) {
        if (!*input)
            return failedWith(*input);
    }
    // By now every listed input holds a value, which is why the callers' lambdas read them through
    // d() without testing. An input that a lambda reads but the list leaves out would be read
    // unchecked.
    return compute();
}

// Gives a result as a double, so that sums and products built from it are formed in double
// precision. It does no test of its own: call it where the result is known to hold a value, as
// inside a from() lambda.
double d(const WorkedResult& result)
{
    return static_cast<double>(*result);
}

// a - b for two single-precision quantities.  Terms that agree to their own
// single-precision rounding are equal (hoe x (hie + Rs) = hfe x hre, say),
// and their difference is exactly 0, not what storing 0.001 in binary leaves.
WorkedResult differenceResult(double a, double b)
{
    // The tolerance is relative: double epsilon, about 2.2E-16, times the larger magnitude. For
    // admittances of 0.000025 it is about 5.6E-21, far below any difference worth showing.
    const double rounding = std::numeric_limits<double>::epsilon() * std::max(std::fabs(a), std::fabs(b));
    // The comparison is <= and not <, so that two zero terms, whose tolerance is also 0, still
    // count as equal. The exact 0.0 matters later, because outputImpedance compares the admittance
    // with 0 directly.
    return singleResult(std::fabs(a - b) <= rounding ? 0.0 : a - b);
}

// A stage's output resistance Ro = 1 / yo beside its load resistor R:
// Ro R / (Ro + R).  With no output admittance Ro is infinite and the
// impedance tends to R itself, the true limit.
WorkedResult outputImpedance(const WorkedResult& yo, const WorkedResult& ro, double r)
{
    // The admittance is tested before ro is looked at, since ro is its reciprocal and 0 has none.
    // With hoe 0.000025, hfe 50, hre 0.001, hie 2000 and Rs 0, the feedback term 0.05 / 2000
    // equals hoe, yo is 0 and the impedance is R. A failed yo does not enter here.
    if (yo && *yo == 0)
        return limitResult(r);
    // Ro may be negative, and the formula is used with its sign. With hoe 0.00001 and the other
    // defaults, yo1 is about -0.00000667, Ro is -150000 ohms, and beside Rc of 1000 ohms the
    // impedance comes to about 1007 ohms.
    return from({&ro}, [&] { return quotientResult(d(ro) * r, d(ro) + r); });
}

// Wraps the template call in a plain function, so that it can be handed to resultText, typedText
// and StepOptions like voltageText or decimalText.
QString transconductanceText(double amperesPerVolt)
{
    return unitText<FormatTransconductance>(amperesPerVolt);
}

// This and the next three pass the whole WorkedResult to resultText together with a formatter, so
// callers can print a result without first testing whether it was worked out.
QString gainText(const WorkedResult& result) { return resultText(result, decimalText); }
// Impedances go through signedResistance and not resistanceText, because input and output
// impedances here can come out negative and must keep their sign.
QString impedanceText(const WorkedResult& result) { return resultText(result, BipolarTransistors::signedResistance); }
QString admittanceText(const WorkedResult& result) { return resultText(result, transconductanceText); }
QString signalText(const WorkedResult& result) { return resultText(result, voltageText); }
// Supplies the equals sign along with the value, for rows whose last part is a result; fractionRow
// adds none after the fraction.
QString equalsImpedance(const WorkedResult& result) { return QStringLiteral(" = ") + impedanceText(result); }
QString equalsGain(const WorkedResult& result) { return QStringLiteral(" = ") + gainText(result); }

// Re2's value ends before the output's dimension text (from x 440).
constexpr int16_t ReValueEnd = 436;

// The gains as the circuit page prints them once, each serving two rows:
// V2 = V1 x Av1 and V3 = V1 x Av1 x Av2 (V3 = V2 x Av2 prints its own
// figures).  Each row starts from the gains' forms the rows before it
// needed and only adds figures, so the passes end once both rows give their
// printed results from the same printed gains.
struct PrintedGains {
    QString av1;
    QString av2;
};
// Finds one printed form for each gain that serves both the V2 row and the V3 row. It works the
// two rows in turn, feeding the gain texts of one into the next, until a full pass changes neither
// text.
PrintedGains printedGains(const Operand& input, double av1, double av2, double v2, double v3,
                          const StepTexts& first, const StepTexts& overall)
{
    // These lambdas take the operands in the order of the braced lists given to step, so a changed
    // list needs a matching change here.
    const auto product = [](const double* v) { return v[0] * v[1]; };
    const auto product3 = [](const double* v) { return v[0] * v[1] * v[2]; };
    // Makes an operand whose formatter ignores the number and returns the text found so far, which
    // is how a row starts from the figures an earlier row needed. The text is captured by copy, as
    // gains is overwritten between rows. Inside this function the name hides the from() template
    // above.
    const auto from = [](double value, const QString& text) {
        return Operand(value, [text](double) { return text; });
    };
    // The indices follow the operand lists: the V2 row is V1, Av1, so Av1 is operand 1; the V3 row
    // is V1, Av1, Av2, so Av2 is operand 2.
    PrintedGains gains{first.operands[1], overall.operands[2]};
    // The limit of 16 passes guarantees an end should the texts keep changing; the latest texts
    // are then returned as they stand.
    for (int pass = 0; pass < 16; ++pass) {
        const PrintedGains before = gains;
        gains.av1 = step({input, from(av1, gains.av1)}, product, v2, voltageText).operands[1];
        // This row takes the Av1 text just updated by the V2 row, not the one from the start of
        // the pass. It may lengthen it again, and then the next pass checks the V2 row against the
        // new form.
        const StepTexts both
            = step({input, from(av1, gains.av1), from(av2, gains.av2)}, product3, v3, voltageText);
        gains = {both.operands[1], both.operands[2]};
        if (gains.av1 == before.av1 && gains.av2 == before.av2)
            break;
    }
    return gains;
}

// A heading of a page: bold and underlined.
void pageHeading(Int16 x, Int16 y, const QString& text)
{
    label(x, y, text, Black, true, TextSize, 1);
}

// A drawing row: the text, then its result 10 units after it.
void plainRow(Int16 x, Int16 y, int32_t colour, const QString& text, const QString& result = QString())
{
    const int16_t end = label(x, y, text, colour);
    if (!result.isEmpty())
        label(end + 10, y, result, colour);
}

// Draws a name, a fraction and then the result 10 units past the fraction's end. Callers pass
// withEquals as false where the name already ends in an operator, as in "Yo = hoe - ", and the
// result text brings its own equals sign.
void fractionRow(Int16 x, Int16 y, int32_t colour, const QString& name, bool withEquals, const QString& numerator,
                 const QString& denominator, const QString& result)
{
    const int16_t end = fraction(x, y, name, colour, withEquals, numerator, denominator);
    label(end + 10, y, result, colour);
}

// The tail of a worked row on the calculations page, a size smaller where
// the long exponent form of an admittance would run past the page's edge.
void calcTail(Int16 x, Int16 y, const QString& text)
{
    label(x, y, text, CalcColour, false, FitSizeCode(x, {text}, TextSize, false, 6));
}

// An impedance arrow of the simplified circuit.
struct ImpedanceArrow {
    int16_t x;
    int16_t y;
    int16_t length;
    int32_t colour;
    const char* text;
    // Points at a result local to DrawCascadedAmplifier, so an arrow must not outlive that call.
    // The failure, if there is one, is turned into text when the arrow is drawn.
    const WorkedResult* value;
    // True for the input impedances and false for the output ones; it decides which of the
    // dimension's two end arguments gets 0 and which gets -1.
    bool arrowRight;
};

} // namespace

// Takes the page being shown and returns the caption for the one after it: 0 gives "TR1 Analysis"
// and 3 wraps round to "Operation". A group outside 0 to 3 gives an empty string and never indexes
// the array.
QString BipolarTransistors::pageButtonCaption(int group)
{
    return group >= 0 && group <= 3 ? QString::fromUtf8(PageButtonCaptions[group]) : QString();
}

// ---- Sub-topic 8: the cascaded amplifier ---------------------------------------------

void BipolarTransistors::DrawCascadedAmplifier()
{
    const double v1 = SignalVoltageV1;
    const double rs = SourceResistanceRs;
    const double rc = CollectorResistanceRc1;
    const double re = EmitterResistanceRe2;
    const double hie = Stage1Hie;
    const double hfe = Stage1Hfe;
    const double hre = Stage1Hre;
    const double hoe = Stage1Hoe;
    const double hic = Stage2Hic;
    const double hfc = Stage2Hfc;
    const double hrc = Stage2Hrc;
    const double hoc = Stage2Hoc;

    // The h-parameter analysis: the emitter follower first, as it loads TR1.
    const WorkedResult ai2 = quotientResult(-hfc, static_cast<double>(hoc) * re + 1);
    // Re appears at the base multiplied by the current gain. With the defaults Ai2 is 51 / 1.125 =
    // 45.33, so Ri2 is 45.33 x 1 x 5000 + 2000, about 228667 ohms.
    const WorkedResult ri2 = from({&ai2}, [&] { return singleResult(d(ai2) * hrc * re + hic); });
    // Re / Ri2 is worked first and its failure returned before it is dereferenced for the product.
    // The defaults give 5000 / 228667 x 45.33, about 0.991, just under 1 as expected of an emitter
    // follower.
    const WorkedResult av2 = from({&ri2, &ai2}, [&] {
        const WorkedResult share = quotientResult(re, d(ri2));
        return share ? productResult(*share, *ai2) : share;
    });
    // TR1's collector sees Rc in parallel with Ri2. With the defaults 1000 ohms beside 228667
    // gives about 995.6 ohms, so the second stage hardly loads the first. The TR1 gains below need
    // this value, hence the order.
    const WorkedResult rl = from({&ri2}, [&] { return quotientResult(d(ri2) * rc, d(ri2) + rc); });
    // The minus sign carries the phase reversal of the common emitter stage through to V2 and V3.
    // The defaults give -50 / (995.6 x 0.000025 + 1), about -48.79.
    const WorkedResult ai1 = from({&rl}, [&] { return quotientResult(-hfe, d(rl) * hoe + 1); });
    // Ai1 is normally negative, so the hre term lowers the input impedance below hie: -48.79 x
    // 0.001 x 995.6 + 2000 is about 1951 ohms. A large enough term makes the result negative.
    const WorkedResult ri1 = from({&ai1, &rl}, [&] { return singleResult(d(ai1) * hre * d(rl) + hie); });
    // With the defaults -48.79 x 995.6 / 1951.4 gives about -24.89.
    const WorkedResult av1 = from({&ai1, &rl, &ri1}, [&] { return quotientResult(d(ai1) * d(rl), d(ri1)); });
    const WorkedResult feedback = quotientResult(static_cast<double>(hfe) * hre, static_cast<double>(hie) + rs);
    // Uses differenceResult and not a plain subtraction, so that equal terms give exactly 0. With
    // the defaults the feedback is 0.05 / 3000, about 0.0000167, which leaves 0.00000833 siemens
    // and so Ro of 120000 ohms.
    const WorkedResult yo1 = from({&feedback}, [&] { return differenceResult(hoe, d(feedback)); });
    const WorkedResult ro1 = from({&yo1}, [&] { return quotientResult(1, d(yo1)); });
    const WorkedResult zo1 = outputImpedance(yo1, ro1, rc);
    const WorkedResult v2 = from({&av1}, [&] { return productResult(*av1, v1); });
    // TR1's output impedance stands here where Rs stood for the first stage, so zo1 has to be
    // worked before this. Because hfc is negative, subtracting the term adds to hoc: 0.000025 + 51
    // / (991.7 + 2000) is about 0.01707 siemens, and Ro comes to only about 58.6 ohms.
    const WorkedResult yo2 = from({&zo1}, [&] {
        const WorkedResult back = quotientResult(static_cast<double>(hfc) * hrc, d(zo1) + hic);
        return back ? differenceResult(hoc, d(back)) : back;
    });
    const WorkedResult ro2 = from({&yo2}, [&] { return quotientResult(1, d(yo2)); });
    const WorkedResult zo2 = outputImpedance(yo2, ro2, re);
    // The overall current gain is both stage gains times the share of TR1's output current that
    // enters TR2, Rc / (Ri2 + Rc). The defaults give 45.33 x -48.79 x 0.004354, about -9.63. The
    // product of the gains goes through InSingleRange before the share scales it down.
    const WorkedResult ai = from({&ai2, &ai1, &ri2}, [&] {
        const WorkedResult split = quotientResult(rc, d(ri2) + rc);
        return split ? singleResult(static_cast<double>(InSingleRange(d(ai2) * d(ai1))) * *split) : split;
    });
    // Reaches the overall voltage gain from the current gain and not from Av1 x Av2. The two
    // routes agree algebraically, since RL / Ri2 equals Rc / (Ri2 + Rc): 5000 / 1951.4 x -9.63 and
    // -24.89 x 0.991 both give about -24.67.
    const WorkedResult av = from({&ri1, &ai}, [&] {
        const WorkedResult share = quotientResult(re, d(ri1));
        return share ? productResult(*share, *ai) : share;
    });
    const WorkedResult v3 = from({&v2, &av2}, [&] { return productResult(*v2, *av2); });

    // Numbers first: V2 and V3 worked from V1 as typed and the gains, their
    // results printed from the true products; the picture's named rows and
    // the calculations' plain rows print the same results.
    const bool signalsWorked = av1 && av2 && v2 && v3;
    const double v1True = typedValue(v1);
    // The 0 is a filler for gains that were not worked out; the values built from it are used only
    // where signalsWorked is true.
    const double av1True = signalsWorked ? static_cast<double>(*av1) : 0;
    const double av2True = signalsWorked ? static_cast<double>(*av2) : 0;
    const double v2True = v1True * av1True;
    const double v3True = v2True * av2True;
    const auto product = [](const double* v) { return v[0] * v[1]; };
    const auto product3 = [](const double* v) { return v[0] * v[1] * v[2]; };
    // These six stay as constructed unless signalsWorked is true, so each reading of their
    // operands or results must stay behind that test.
    StepTexts first;
    StepTexts second;
    StepTexts overall;
    StepTexts firstPlain;
    StepTexts secondPlain;
    StepTexts overallPlain;
    if (signalsWorked) {
        const Operand input = typed(v1True, voltageText);
        first = step({input, {av1True, decimalText}}, product, v2True, voltageText);
        second = step({{v2True, voltageText}, {av2True, decimalText}}, product, v3True, voltageText);
        overall = step({input, {av1True, decimalText}, {av2True, decimalText}}, product3, v3True, voltageText);
        // The plain forms restate the same products for the calculations page, without units on
        // the operands. They share v2True and v3True with the rows above, so that both places show
        // the same voltages.
        firstPlain = step({typed(v1True), av1True}, product, v2True, {voltageText, ResultForm::Restated});
        secondPlain = step({v2True, av2True}, product, v3True, {voltageText, ResultForm::Restated});
        overallPlain = step({typed(v1True), av1True, av2True}, product3, v3True, {voltageText, ResultForm::Restated});
    }

    const int page = InputGroup;
    // InputGroup is public and can hold any value, while PageHeights below is indexed with it
    // directly. Leaving here means nothing is drawn and the button keeps its caption.
    if (page < 0 || page > 3)
        return;

    // The figure: the whole amplifier on the first page, the signal
    // equivalent circuit with its impedances on the others.
    if (page == 0) {
        label(400, 52, QStringLiteral("+V"), Red);
        label(400, 207, QStringLiteral("-V"), DarkBlue);
        // The wiring string and the symbols after it use the same absolute coordinates: Rc starts
        // at 220, 65 where the pen starts, and the junction dots sit on the same columns. Moving
        // one part means moving the others and the dots.
        DrawCommands(220, 65, QStringLiteral("c0 r149 nr40 d20 bd63 r70 bd57 bl20 l199 u25 bu60 r100"));
        DrawLine(0, 70, 152, 0, 30, 0, Black);
        DrawResistor(90, 152, QStringLiteral("s"), Blue, typedText(rs, resistanceText));
        // The input ends before the first transistor's collector resistor
        // (from x 211), a size smaller where a many-figure value needs it.
        const QString inputText
            = QStringLiteral("Input amplitude V1 = ") + (signalsWorked ? first.operands[0] : voltageText(v1));
        label(15, 100, inputText, Blue, false, FitSizeBefore(15, {inputText}, 209, TextSize, false, 5));
        DrawDot(70, 152, Blue);
        DrawEarth(70, 205);
        DrawDot(70, 205, Blue);
        DrawDot(440, 205, DarkYellow);
        DrawEarth(440, 205);
        DrawDot(440, 148, DarkYellow);
        int16_t waveX = 55;
        int16_t waveY = 180;
        DrawSineWave(waveX, waveY, 10, Blue, 0);
        DrawDot(290, 120, DarkRed);
        DrawDot(290, 205, DarkRed);
        DrawVerticalDimension(290, 202, 31, DarkRed, -1,
                              QStringLiteral("V2 = ") + (signalsWorked ? first.result : signalText(v2)), -1, -1);
        // V3 is taken from the overall row, V1 x Av1 x Av2, as is the V3 text under the figure, so
        // the two always match.
        DrawVerticalDimension(440, 202, 17, DarkYellow, 0,
                              QStringLiteral("V3 = ") + (signalsWorked ? overall.result : signalText(v3)), -1, -1);
        DrawResistorVertical(220, 65, QStringLiteral("c"), DarkMagenta, typedText(rc, resistanceText));
        DrawResistorVertical(369, 150, QStringLiteral("e"), DarkYellow, typedText(re, resistanceText), ReValueEnd);
        DrawNpnTransistor(151, 152, QStringLiteral("TR1"));
        DrawNpnTransistor(300, 120, QStringLiteral("TR2"));
        const int16_t junctions[][2] = {{220, 120}, {369, 205}, {369, 148}, {369, 65}};
        for (const auto& j : junctions)
            DrawSmallDot(j[0], j[1], Black);
    } else {
        // The signal circuit is shared by pages 1 to 3; what differs between them is the set of
        // impedance arrows drawn over it.
        DrawCommands(20, 152,
                     QStringLiteral("c0 d14 bd20 d14 r130 nu10 r70 nu25 r210 nr50 u124 l52 bd67 nr100 bu29 bl55 l103 "
                                    "nd25 l70"));
        DrawResistor(20, 152, QStringLiteral("s"), Blue, typedText(rs, resistanceText));
        DrawCircle(0, 20, 175, 12, Blue);
        markup(14, 168, QStringLiteral("Vsub(s)"), Blue);
        label(8, 155, QStringLiteral("+"), Blue);
        label(8, 180, QStringLiteral("-"), Blue);
        DrawNpnTransistor(81, 152, QStringLiteral("TR1"));
        DrawResistorVertical(220, 128, QStringLiteral("c"), DarkBlue, typedText(rc, resistanceText));
        DrawEarth(185, 200);
        DrawNpnTransistor(310, 114, QStringLiteral("TR2"));
        DrawResistorVertical(379, 145, QStringLiteral("e"), DarkYellow, typedText(re, resistanceText), ReValueEnd);
        DrawDot(480, 200, DarkYellow);
        DrawDot(480, 142, DarkYellow);
        const int16_t junctions[][2]
            = {{150, 200}, {220, 200}, {379, 200}, {430, 200}, {379, 143}, {220, 114}, {185, 200}};
        for (const auto& j : junctions)
            DrawSmallDot(j[0], j[1], Black);

        const ImpedanceArrow firstStage[] = {
            {10, 127, 48, DarkGreen, "Ri1 = ", &ri1, true},
            {222, 189, 48, Magenta, "Ro = ", &ro1, false}, // from the collector's lead
            {245, 175, 48, Red, "Zo = ", &zo1, false},
            {230, 130, 50, DarkBlue, "Ri2 = ", &ri2, true},
        };
        const ImpedanceArrow secondStage[] = {{230, 130, 50, DarkBlue, "Ri2 = ", &ri2, true}};
        // TR1's Zo is shown again on the last page because TR2's output admittance is worked with
        // hic + Zo.
        const ImpedanceArrow overall[] = {
            {230, 130, 50, DarkBlue, "Ri2 = ", &ri2, true},
            {440, 90, 55, DarkCyan, "Ro = ", &ro2, false},
            {440, 170, 55, Blue, "Z = ", &zo2, false},
            {245, 175, 48, Red, "Zo = ", &zo1, false},
        };
        auto drawArrows = [](std::span<const ImpedanceArrow> arrows) {
            for (const ImpedanceArrow& arrow : arrows)
                DrawHorizontalDimension(arrow.x, arrow.y, arrow.length, arrow.colour,
                                        QString::fromUtf8(arrow.text) + impedanceText(*arrow.value),
                                        arrow.arrowRight ? 0 : -1, arrow.arrowRight ? -1 : 0);
        };
        if (page == 1)
            drawArrows(firstStage);
        else if (page == 2)
            drawArrows(secondStage);
        else
            drawArrows(overall);
    }

    // The action button names the next page; then the page's texts.
    if (CommandButton* button = Trigger(0))
        button->setCaption(pageButtonCaption(page));
    switch (page) {
    case 0: {
        pageHeading(20, 5, QStringLiteral("Circuit Operation."));
        // The gains carry the figures that V1 x Av1, V2 x Av2 and V1 x Av1 x
        // Av2 need to give the voltages shown.
        QString av1Text = gainText(av1);
        QString av2Text = gainText(av2);
        QString v2Text = signalText(v2);
        QString v3Text = signalText(v3);
        // Without worked signals the texts set above stay, and a failed gain or voltage then
        // prints its word in place of a number.
        if (signalsWorked) {
            const PrintedGains gains
                = printedGains(typed(v1True, voltageText), av1True, av2True, v2True, v3True, first, overall);
            av1Text = gains.av1;
            av2Text = gains.av2;
            v2Text = first.result;
            v3Text = overall.result;
        }
        plainRow(20, 265, DarkRed, QStringLiteral("Voltage gain T1 = Av1 = ") + av1Text);
        plainRow(20, 282, DarkRed, QStringLiteral("Voltage gain T2 = Av2 = ") + av2Text);
        plainRow(20, 301, Black, QStringLiteral("Overall gain Av = ") + resultNumber(av));
        plainRow(300, 265, DarkRed, QStringLiteral("V2 = V1 ") + Times + QStringLiteral(" Av1 = ") + v2Text);
        // V3 from V2 prints the figures it multiplies, V2 as shown may be
        // too short to give V3's true value; a size smaller where they would
        // run past the picture's edge.
        const QString v3FromV2 = QStringLiteral("V3 = V2 ") + Times + QStringLiteral(" Av2 = ")
                                 + (signalsWorked ? second.operands[0] + SpacedTimes + second.operands[1]
                                                        + QStringLiteral(" = ") + second.result
                                                  : v3Text);
        label(300, 282, v3FromV2, DarkYellow, false, FitSizeCode(300, {v3FromV2}, TextSize, false, 5));
        plainRow(280, 301, Black,
                 QStringLiteral("or   V3 = V1 ") + Times + QStringLiteral(" Av1 ") + Times + QStringLiteral(" Av2 = ")
                     + v3Text);
        plainRow(310, 3, Black, QStringLiteral("Note: (-) indicates phase reversal."));
        break;
    }
    case 1:
        pageHeading(350, 5, QStringLiteral("TR1. Common Emitter Analysis."));
        plainRow(440, 215, DarkGrey, QStringLiteral("Hie = ") + typedText(hie, resistanceText));
        plainRow(440, 230, DarkGrey, QStringLiteral("Hfe = ") + typedText(hfe, decimalText));
        plainRow(440, 245, DarkGrey, QStringLiteral("Hre = ") + typedText(hre, decimalText));
        plainRow(440, 260, DarkGrey, QStringLiteral("Hoe = ") + typedText(hoe, transconductanceText));
        fractionRow(20, 20, DarkBlue, QStringLiteral("Equivalent TR1 load resistance RL"), true,
                    QStringLiteral("Rc") + SpacedTimes + QStringLiteral("Ri2"), QStringLiteral("Rc + Ri2"),
                    equalsImpedance(rl));
        fractionRow(20, 50, DarkRed, QStringLiteral("TR1 current gain Ai1"), true, QStringLiteral("-hfe"),
                    QStringLiteral("1 + hoe") + SpacedTimes + QStringLiteral("RL"), equalsGain(ai1));
        // Ri1 with the figures the voltage gain below is worked with; a
        // value too long for the room before the figure goes under the row.
        {
            const QString formula = QStringLiteral("TR1 input impedance Ri1 = hie + hre") + SpacedTimes
                                    + QStringLiteral("Ai1") + SpacedTimes + QStringLiteral("RL");
            // Ri1 is printed as operand 2 of the row Av1 = Ai1 x RL / Ri1, which gives it the
            // figures that division needs to reproduce the printed Av1. All four results are
            // tested first because the row dereferences them; if one has failed, the ordinary
            // impedance text is used.
            const QString value = ri1 && ai1 && rl && av1
                                      ? QStringLiteral(" = ")
                                            + worked::step({*ai1, *rl, {*ri1, BipolarTransistors::signedResistance}},
                                                           [](const double* v) { return v[0] * v[1] / v[2]; }, *av1,
                                                           decimalText)
                                                  .operands[2]
                                      : equalsImpedance(ri1);
            if (value.size() <= equalsImpedance(ri1).size()) {
                plainRow(20, 80, DarkGreen, formula, value);
            } else {
                const int16_t end = label(20, 80, formula, DarkGreen);
                label(end - 110, 95, QStringLiteral("Ri1") + value, DarkGreen);
            }
        }
        fractionRow(20, 230, DarkCyan, QStringLiteral("TR1 voltage gain Av1"), true,
                    QStringLiteral("Ai1") + SpacedTimes + QStringLiteral("RL"), QStringLiteral("Ri1"), equalsGain(av1));
        fractionRow(20, 260, DarkMagenta, QStringLiteral("Output admittance Yo = hoe - "), false,
                    QStringLiteral("hfe") + SpacedTimes + QStringLiteral("hre"), QStringLiteral("hie + Rs"),
                    QStringLiteral(" = ") + admittanceText(yo1));
        fractionRow(20, 290, Magenta, QStringLiteral("Output resistance Ro"), true, QStringLiteral("1"),
                    QStringLiteral("yo1"), equalsImpedance(ro1));
        fractionRow(290, 290, Red, QStringLiteral("Output Impedance Zo"), true,
                    QStringLiteral("Rc") + SpacedTimes + QStringLiteral("Ro"), QStringLiteral("Rc + Ro"),
                    equalsImpedance(zo1));
        break;
    case 2:
        pageHeading(20, 5, QStringLiteral("TR2. Emitter Follower Analysis."));
        plainRow(440, 215, DarkGrey, QStringLiteral("Hic = ") + typedText(hic, resistanceText));
        plainRow(440, 230, DarkGrey, QStringLiteral("Hfc = ") + typedText(hfc, decimalText));
        plainRow(440, 245, DarkGrey, QStringLiteral("Hrc = ") + typedText(hrc, decimalText));
        plainRow(440, 260, DarkGrey, QStringLiteral("Hoc = ") + typedText(hoc, transconductanceText));
        fractionRow(100, 40, DarkRed, QStringLiteral("Current gain Ai2"), true, QStringLiteral("-hfc"),
                    QStringLiteral("1 + hoc") + SpacedTimes + QStringLiteral("Re"), equalsGain(ai2));
        plainRow(100, 240, DarkBlue,
                 QStringLiteral("Input impedance Ri = hic + hrc") + SpacedTimes + QStringLiteral("Ai2") + SpacedTimes
                     + QStringLiteral("Re"),
                 equalsImpedance(ri2));
        fractionRow(100, 280, DarkMagenta, QStringLiteral("Voltage gain Av2 = Ai2") + SpacedTimes, false,
                    QStringLiteral("Re"), QStringLiteral("Ri"), equalsGain(av2));
        break;
    // The range check above leaves page 3 as the one value that can reach this branch.
    default:
        pageHeading(20, 5, QStringLiteral("Overall Amplifier Analysis."));
        plainRow(20, 45, Red, QStringLiteral("Current gain T1 = Ai1 = ") + gainText(ai1));
        plainRow(20, 62, Red, QStringLiteral("Current gain T2 = Ai2 = ") + gainText(ai2));
        fractionRow(250, 25, DarkMagenta, QStringLiteral("Output admittance Yo = hoc - "), false,
                    QStringLiteral("hfc") + SpacedTimes + QStringLiteral("hrc"), QStringLiteral("hic + Zo"),
                    QStringLiteral(" = ") + admittanceText(yo2));
        fractionRow(250, 50, DarkCyan, QStringLiteral("Output Resistance Ro"), true, QStringLiteral("1"),
                    QStringLiteral("Yo"), equalsImpedance(ro2));
        fractionRow(300, 280, Blue, QStringLiteral("Output impedance Z"), true,
                    QStringLiteral("Ro") + SpacedTimes + QStringLiteral("Re"), QStringLiteral("Ro + Re"),
                    equalsImpedance(zo2));
        fractionRow(20, 230, DarkGreen,
                    QStringLiteral("Current gain Ai = Ai2") + SpacedTimes + QStringLiteral("Ai1") + SpacedTimes, false,
                    QStringLiteral("Rc"), QStringLiteral("Ri2 + Rc"), equalsGain(ai));
        // The two stages' input impedances by their own names: TR2's loads
        // TR1's collector, TR1's is the amplifier's input.
        fractionRow(20, 260, DarkRed, QStringLiteral("Voltage gain Av = Ai") + SpacedTimes, false, QStringLiteral("Re"),
                    QStringLiteral("Ri1"), equalsGain(av));
        break;
    }

    // The calculations page of the page shown, with the plain numbers.
    CalculationsPage calculations(*this, PageHeights[page]);
    // The operands come as two pairs, as in Rc, Ri2, Rc, Ri2, because each value is printed twice,
    // once above and once below the line, and each printing has its own operand text.
    const auto parallel = [](const double* v) { return v[0] * v[1] / (v[2] + v[3]); };
    // Expects hie, hre, Ai1, RL for TR1 or hic, hrc, Ai2, Re for TR2, the order in which the rows
    // print them.
    const auto inputImpedance = [](const double* v) { return v[0] + v[1] * v[2] * v[3]; };
    // Serves both voltage gains: Ai1, RL, Ri1 for TR1 and Ai2, Re, Ri2 for TR2.
    const auto gainOverInput = [](const double* v) { return v[0] * v[1] / v[2]; };
    // A feedback term equal to the admittance leaves none (0, not the
    // doubles' 3.4E-21).
    const auto admittance = [](const double* v) { return worked::difference(v[0], v[1] * v[2] / (v[3] + v[4])); };
    const auto reciprocal = [](const double* v) { return 1 / v[0]; };
    const StepOptions impedanceRestated{BipolarTransistors::signedResistance, ResultForm::Restated};
    const StepOptions admittanceRestated{transconductanceText, ResultForm::Restated};
    switch (page) {
    case 0: {
        // Each row worked from V1 as typed; a row as long as a tiny V1's
        // exponent form makes it a size smaller to end on the page.
        if (signalsWorked) {
            calcTail(10, 25, QStringLiteral("V2 = ") + firstPlain.operands[0] + QStringLiteral("  ") + Times
                                 + QStringLiteral(" ") + firstPlain.operands[1]
                                 + firstPlain.tail());
            calcTail(10, 50, QStringLiteral("V3 = ") + secondPlain.operands[0] + SpacedTimes + secondPlain.operands[1]
                                 + secondPlain.tail());
            calcTail(10, 75, QStringLiteral("or   V3 = ") + overallPlain.operands[0] + SpacedTimes
                                 + overallPlain.operands[1] + SpacedTimes + overallPlain.operands[2]
                                 + overallPlain.tail());
            // Leaves the switch once the worked rows are drawn, so the rows below are reached only
            // when a gain or signal has failed.
            break;
        }
        // A gain or signal that could not be worked out prints its word.
        const StepOptions signal{voltageText, ResultForm::Restated};
        // Wrapping the WorkedResult itself in Operand, and not its number, lets a failed gain
        // enter the row without being dereferenced.
        const StepTexts v2Row = step({v1, Operand(av1)}, product, v2, signal);
        const StepTexts v3Row = step({Operand(v2), Operand(av2)}, product, v3, signal);
        const StepTexts v3Overall = step({v1, Operand(av1), Operand(av2)}, product3, v3, signal);
        calcText(10, 25,
                 QStringLiteral("V2 = ") + v2Row.operands[0] + QStringLiteral("  ") + Times + QStringLiteral(" ")
                     + v2Row.operands[1] + v2Row.tail());
        calcText(10, 50, QStringLiteral("V3 = ") + v3Row.operands[0] + SpacedTimes + v3Row.operands[1] + v3Row.tail());
        calcText(10, 75, QStringLiteral("or   V3 = ") + v3Overall.operands[0] + SpacedTimes + v3Overall.operands[1]
                             + SpacedTimes + v3Overall.operands[2] + v3Overall.tail());
        break;
    }
    case 1: {
        // Each row worked from the values it names, a value that could not be
        // worked out printing its word.
        const StepTexts rlRow = step({rc, Operand(ri2), rc, Operand(ri2)}, parallel, rl, impedanceRestated);
        calcFraction(10, 20, QStringLiteral("Equ. TR1 load RL"), true,
                     rlRow.operands[0] + SpacedTimes + rlRow.operands[1],
                     rlRow.operands[2] + QStringLiteral(" + ") + rlRow.operands[3], rlRow.tail());
        calcFraction(10, 55, QStringLiteral("TR1 current gain Ai1"), true, typedText(-hfe, plainNumber),
                     QStringLiteral("1 + ") + typedText(hoe, plainNumber) + SpacedTimes + resultNumber(rl), equalsGain(ai1));
        const StepTexts ri1Row = step({hie, hre, Operand(ai1), Operand(rl)}, inputImpedance, ri1,
                                      BipolarTransistors::signedResistance);
        // Long h-parameters make long rows: each prints whole at one size,
        // smaller where it would run past the page.
        calcTextAndValue(10, 90,
                         QStringLiteral("TR1 input impedance Ri = ") + ri1Row.operands[0] + QStringLiteral(" + ")
                             + ri1Row.operands[1] + SpacedTimes + ri1Row.operands[2] + SpacedTimes + ri1Row.operands[3],
                         ri1Row.tail());
        const StepTexts av1Row = step({Operand(ai1), Operand(rl), Operand(ri1)}, gainOverInput, av1, decimalText);
        calcFraction(10, 125, QStringLiteral("TR1 voltage gain Av1"), true,
                     av1Row.operands[0] + SpacedTimes + av1Row.operands[1], av1Row.operands[2], av1Row.tail());
        // The operands run hoe, hfe, hre, hie, Rs, and the fraction is assembled from them by
        // index: 1 and 2 above the line, 3 and 4 below. The list, the admittance lambda and the
        // printed indices have to change together.
        const StepTexts yo1Row = step({hoe, hfe, hre, hie, rs}, admittance, yo1, admittanceRestated);
        calcFraction(10, 160, QStringLiteral("Output admittance Yo = ") + yo1Row.operands[0] + QStringLiteral(" - "),
                     false, yo1Row.operands[1] + SpacedTimes + yo1Row.operands[2],
                     yo1Row.operands[3] + QStringLiteral(" + ") + yo1Row.operands[4], yo1Row.tail());
        const StepTexts ro1Row = step({Operand(yo1)}, reciprocal, ro1, impedanceRestated);
        calcFraction(10, 195, QStringLiteral("Output resistance Ro"), true, QStringLiteral("1"), ro1Row.operands[0],
                     ro1Row.tail());
        const StepTexts zo1Row = step({rc, Operand(ro1), rc, Operand(ro1)}, parallel, zo1, impedanceRestated);
        calcFraction(10, 230, QStringLiteral("Output Impedance Zo"), true,
                     zo1Row.operands[0] + SpacedTimes + zo1Row.operands[1],
                     zo1Row.operands[2] + QStringLiteral(" + ") + zo1Row.operands[3], zo1Row.tail());
        break;
    }
    case 2: {
        calcFraction(10, 20, QStringLiteral("Current gain Ai2"), true, typedText(-hfc, plainNumber),
                     QStringLiteral("1 + ") + typedText(hoc, plainNumber) + SpacedTimes + typedText(re, plainNumber), equalsGain(ai2));
        const StepTexts ri2Row = step({hic, hrc, Operand(ai2), re}, inputImpedance, ri2,
                                      BipolarTransistors::signedResistance);
        calcTextAndValue(10, 55,
                         QStringLiteral("Input impedance Ri = ") + ri2Row.operands[0] + QStringLiteral(" + ")
                             + ri2Row.operands[1] + SpacedTimes + ri2Row.operands[2] + SpacedTimes + ri2Row.operands[3],
                         ri2Row.tail());
        const StepTexts av2Row = step({Operand(ai2), re, Operand(ri2)}, gainOverInput, av2, decimalText);
        calcFraction(10, 90, QStringLiteral("Voltage gain Av2 = ") + av2Row.operands[0] + SpacedTimes, false,
                     av2Row.operands[1], av2Row.operands[2], av2Row.tail());
        break;
    }
    default: {
        // The sum is formed as Zo + hic while the row prints hic + Zo; adding two doubles gives
        // the same value either way round. Since hfc keeps its sign, the defaults show a negative
        // numerator and a result larger than hoc.
        const StepTexts yo2Row = step(
            {hoc, hfc, hrc, hic, Operand(zo1)},
            [](const double* v) { return worked::difference(v[0], v[1] * v[2] / (v[4] + v[3])); }, yo2,
            admittanceRestated);
        // Here the fraction is drawn without its tail, and the x it returns, plus 10, places the
        // tail, so that calcTail can shrink the tail alone. Both calls must keep the same y.
        calcTail(calcFraction(10, 20,
                              QStringLiteral("Output admittance Yo = ") + yo2Row.operands[0] + QStringLiteral(" - "),
                              false, yo2Row.operands[1] + SpacedTimes + yo2Row.operands[2],
                              yo2Row.operands[3] + QStringLiteral(" + ") + yo2Row.operands[4])
                     + 10,
                 20, yo2Row.tail());
        const StepTexts ro2Row = step({Operand(yo2)}, reciprocal, ro2, impedanceRestated);
        calcFraction(10, 55, QStringLiteral("Output Resistance Ro"), true, QStringLiteral("1"), ro2Row.operands[0],
                     ro2Row.tail());
        const StepTexts zo2Row = step({Operand(ro2), re, Operand(ro2), re}, parallel, zo2, impedanceRestated);
        calcFraction(10, 90, QStringLiteral("Output impedance Z"), true,
                     zo2Row.operands[0] + SpacedTimes + zo2Row.operands[1],
                     zo2Row.operands[2] + QStringLiteral(" + ") + zo2Row.operands[3], zo2Row.tail());
        // The gains, Rc and Ri2 are printed straight from their results and typed values and not
        // through step, in the order of the formula on the page: Ai2, Ai1, then Rc over Ri2 + Rc.
        calcFraction(10, 125,
                     QStringLiteral("Current gain Ai = ") + resultNumber(ai2) + SpacedTimes + resultNumber(ai1)
                         + SpacedTimes,
                     false, typedText(rc, plainNumber), resultNumber(ri2) + QStringLiteral(" + ") + typedText(rc, plainNumber), equalsGain(ai));
        calcFraction(10, 170, QStringLiteral("Voltage gain Av = ") + resultNumber(ai) + SpacedTimes, false,
                     typedText(re, plainNumber), resultNumber(ri1), equalsGain(av));
        break;
    }
    }
}
