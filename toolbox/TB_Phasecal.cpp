/*
 * Works out RC phase-shift networks: the angle by which one RC pair leads or lags, or the
 * frequency at which a three-stage network turns the phase by 180 degrees. SelectedOption picks
 * the network, and buttonsOf() turns it into a list of value buttons, so captions, kinds, storing
 * and sign handling follow one table. Entered values go through takeValue() into the form's public
 * fields, which computeResult() reads back. drawFormula() prints the matching formula, with a root
 * sign drawn by hand in the 180-degree case.
 */
#include "toolbox/TB_Phasecal.h"

#include "library/Formulas.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/CalculatorLayout.h"

#include <QPointF>

#include <cmath>
#include <numbers>

namespace {

// These values index the option buttons and are compared with SelectedOption, so they must stay
// valid option indexes, 0 to 2.
enum Quantity { PhaseAdvance = 0, PhaseRetard = 1, HalfTurnShift = 2 };

// 2 pi from the single-precision pi, and degrees per radian through the
// single-precision factor.
constexpr double TwoPi = 2 * std::numbers::pi;
// Radians in one degree, about 0.01745; dividing an angle in radians by it gives degrees.
constexpr double Radians = static_cast<double>((std::numbers::pi / 180));

using Button = ValueButton<TB_Phasecal, double>;
// Frequency must stay the last row, because buttonsOf() leaves it out by keeping only the first
// two.
const Button RcfRows[3] = {
    {"Resistance R", &TB_Phasecal::Resistance, &valueKinds::Resistance},
    {"Capacitance C", &TB_Phasecal::Capacitance, &valueKinds::Capacitance},
    {"Frequency F", &TB_Phasecal::Frequency, &valueKinds::Frequency},
};

// The 180-degree network takes R and C only.
ValueButtons<TB_Phasecal, double> buttonsOf(int quantity)
{
    const std::span<const Button> rows(RcfRows);
    return quantity == HalfTurnShift ? rows.first(2) : rows;
}

// The root sign over the 6 of the 180-degree network's denominator, in the
// gap its blanks leave: a short down-stroke, the rise and a bar over the 6.
// The denominator, the wider part, ends where the fraction ends.
void drawRootOverSix(int16_t fractionEnd, const QString& denominator)
{
    // The size 8 is the one the fraction is printed in, so measured and drawn widths agree; a text
    // without a width counts as 0.
    const auto widthOf = [](const QString& text) { return MarkupWidth(text, 8, true).value_or(int16_t(0)); };
    const QString upToSix = denominator.left(denominator.indexOf(u'6') + 1);
    // Left edge of the 6: back from the fraction's end to the denominator's start, forward past
    // the 6, then back by the 6 itself. With an end of 200 and widths of 120, 60 and 7 this gives
    // 200 - 120 + 60 - 7 = 133.
    const double six = static_cast<double>(fractionEnd - widthOf(denominator) + widthOf(upToSix) - widthOf(QStringLiteral("6")));
    const double step = 50.0 / 15;
    // The first two strokes each advance x by one step, so starting two steps to the left makes
    // the bar begin exactly at the 6. In y the path runs from 59.3 down to 62.7, then up to 49.3,
    // where the bar lies.
    double x = six - 2 * step, y = 890.0 / 15;
    const QPointF strokes[] = {{step, step}, {step, -200.0 / 15}, {static_cast<double>(widthOf(QStringLiteral("6"))), 0}};
    for (const QPointF& stroke : strokes) {
        const double toX = x + static_cast<double>(stroke.x()), toY = y + static_cast<double>(stroke.y());
        DrawLine(0, x, y, -1, toX, toY, 0);
        // The strokes are relative moves, so each one starts where the last one ended.
        x = toX;
        y = toY;
    }
}

} // namespace

TB_Phasecal::TB_Phasecal()
    : ToolboxForm(QStringLiteral("TB_Phasecal"),
                  QStringLiteral("Phase Advance, Retard and 180 degree Shift Networks."), 3)
{
    useAcFrame(3);
    using calculator::place;
    Frame3D2->setCaption(QStringLiteral("Phase."));
    place(SelectOption(PhaseAdvance), {120, 360, 1575, 375});
    SelectOption(PhaseAdvance)->setCaption(QStringLiteral("Advance"));
    place(SelectOption(PhaseRetard), {120, 840, 1575, 375});
    SelectOption(PhaseRetard)->setCaption(QStringLiteral("Retard"));
    place(SelectOption(HalfTurnShift), {120, 1320, 1935, 375});
    SelectOption(HalfTurnShift)->setCaption(QStringLiteral("180\u00B0 shift."));
}

ToolboxOption TB_Phasecal::option(int index) const
{
    const auto buttons = buttonsOf(index);
    const QStringList kinds = {buttons.kind(0), buttons.kind(1), buttons.kind(2)};
    switch (index) {
    case PhaseAdvance:
        return {QStringLiteral("Phase Advance for RC Combination."),
                QStringLiteral("R = 5kOhms : C = .1\u00B5F : Freq = 1kHz."), buttons.captions(), kinds};
    case PhaseRetard:
        return {QStringLiteral("Phase Retard for RC Combination."),
                QStringLiteral("R = 2.2kOhms : C = .25\u00B5F : Freq = 5kHz."), buttons.captions(), kinds};
    default:
        return {QStringLiteral("Frequency for 180\u00B0 Phase Shift."), QStringLiteral("R = 5kOhms : C = 10\u00B5F"),
                buttons.captions(), kinds};
    }
}

void TB_Phasecal::drawFormula(int option)
{
    switch (option) {
    case PhaseAdvance:
        // The raised -1 is written as sup(-1), so this line needs PrintMarkup rather than
        // PrintText.
        PrintMarkup(13, 47, QStringLiteral("Phase advance = tansup(-1)"), 0, 8, -1);
        PrintFraction(167, 47, 8, QString(), 0, 0, QStringLiteral("1"),
                      QStringLiteral("2 \u00D7 pi \u00D7 f \u00D7 C \u00D7 R"), -1);
        PrintText(67, 93, QStringLiteral("Vout leads Vin by \u00D8 degrees."), 0, 8, 0, 0);
        break;
    case PhaseRetard:
        PrintMarkup(27, 47, QStringLiteral("Phase retard = tansup(-1) (2 \u00D7 pi \u00D7 f \u00D7 C \u00D7 R)"), 0, 8,
                    -1);
        PrintText(67, 93, QStringLiteral("Vout lags Vin by \u00D8 degrees."), 0, 8, 0, 0);
        break;
    default: {
        // The three blanks before the 6 keep room for the root sign; changing them or the 6 moves
        // what drawRootOverSix() measures.
        const QString denominator = QStringLiteral("2 \u00D7 pi \u00D7   6 \u00D7 C \u00D7 R");
        int16_t end = -1; // bold in, the end of the fraction out
        PrintFraction(40, 40, 8, QStringLiteral("Frequency F "), 0, -1, QStringLiteral("1"), denominator, end);
        drawRootOverSix(end, denominator);
        PrintText(67, 73, QStringLiteral("Vout lags Vin by 180\u00B0 @ frequency F."), 0, 8, 0, 0);
        PrintText(133, 93, QStringLiteral("3 stage network."), 0, 8, 0, 0);
        break;
    }
    }
}

void TB_Phasecal::clearInputs()
{
    // Zero also marks a value as not entered, so after this computeResult() gives an empty result.
    Resistance = Capacitance = Frequency = 0;
}

bool TB_Phasecal::takesMagnitude(int index) const
{
    // The index counts within the rows of the chosen network, not across all fields.
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_Phasecal::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

ToolboxResult TB_Phasecal::computeResult()
{
    // Each result waits for every input of its network.
    using calculator::anyZero;
    switch (SelectedOption) {
    case PhaseAdvance: {
        if (anyZero({Frequency, Capacitance, Resistance}))
            return {QStringLiteral("Phase advance"), QString()};
        // With 5 kOhms, 0.1 µF and 1 kHz, x is 3.14 and the lead is atan(0.318), about 17.7
        // degrees. The zero test above keeps an unentered value out of the division.
        const double x = TwoPi * Frequency * Capacitance * Resistance;
        return {QStringLiteral("Phase advance"), calculator::resultText(std::atan(1 / x) / Radians, FormatAngle)};
    }
    case PhaseRetard: {
        if (anyZero({Frequency, Capacitance, Resistance}))
            return {QStringLiteral("Phase retard"), QString()};
        // The same x as for the advance, but not inverted, so for equal inputs lead and lag add up
        // to 90 degrees. With 2.2 kOhms, 0.25 µF and 5 kHz, x is 17.3 and the lag about 86.7
        // degrees.
        const double x = TwoPi * Frequency * Capacitance * Resistance;
        return {QStringLiteral("Phase retard"), calculator::resultText(std::atan(x) / Radians, FormatAngle)};
    }
    default: {
        if (anyZero({Capacitance, Resistance}))
            return {QStringLiteral("Frequency"), QString()};
        // Frequency is the output here, so the test above leaves it out, and the result overwrites
        // whatever the field held. With 5 kOhms and 10 µF, R x C is 0.05 s and the frequency about
        // 1.3 Hz.
        Frequency = 1 / (TwoPi * std::sqrt(6.0) * Capacitance * Resistance);
        return {QStringLiteral("Frequency"), calculator::resultText(Frequency, valueKinds::FormatFrequencyPrefixed)};
    }
    }
}
