/*
 * Computes the ideal output of three op-amp circuits from the entered parts and voltages, and for
 * two of them the slope of the output as well. The option table joins each circuit to its example,
 * its buttons and its drawing; the integrator and the differentiator share one set of buttons and
 * differ only in formula. Choosing an option first empties the old results, and drawing its
 * formula then shows or hides the second result row. The computation returns one row or two to
 * match, so the two places must agree on which options have a slope.
 */
#include "toolbox/TB_Diff.h"

#include "library/Formulas.h"
#include "platform/PictureBox.h"
#include "library/UnitFormat.h"
#include "toolbox/FigureText.h"

namespace {

enum Option { Difference = 0, Integrator = 1, Differentiator = 2 };

using Button = ValueButton<TB_Diff, double>;
const Button DifferenceButtons[] = {
    {"Input resistors Ra, Rb", &TB_Diff::ResistorR, &valueKinds::Resistance},
    {"Feedback resistor Rf", &TB_Diff::ResistorRf, &valueKinds::Resistance},
    {"Voltage input Va", &TB_Diff::VoltageVa, &valueKinds::PositiveVoltage},
    {"Voltage input Vb", &TB_Diff::VoltageVb, &valueKinds::PositiveVoltage},
};
// Feeds the same ResistorR field as the difference amplifier's Ra and Rb, so one member serves all
// three circuits.
const Button RateButtons[] = {
    {"Input voltage Vin", &TB_Diff::VoltageVin, &valueKinds::PositiveVoltage},
    {"Time t", &TB_Diff::TimeT, &valueKinds::Time},
    {"Resistor R", &TB_Diff::ResistorR, &valueKinds::Resistance},
    {"Capacitor C", &TB_Diff::CapacitorC, &valueKinds::Capacitance},
};

void drawDifference()
{
    figure::boldLines({{29, 20, "Vout(-) with Vb at 0V. = (Rf / Ra) \u00D7 Va"},
                       {29, 37, "Vout(+) with Va at 0V. = (Rf / Rb) \u00D7 Vb"},
                       {29, 53, "Vout = Vout(-) - Vout(+) = (Rf / Ra) \u00D7 (Va - Vb)"}});
    figure::plainLines({{67, 80, "Equal value input resistors Ra,Rb."},
                        {67, 93, "Negative sign indicates inverted output"}});
}

// The output formula, then the slope and the note common to both circuits.
void drawRate(const QString& name, int16_t withEquals, const QString& numerator, const QString& denominator)
{
    int16_t bold = -1;
    PrintFraction(100, 27, 8, name, 0, withEquals, numerator, denominator, bold);
    // Set to -1 again because PrintFraction can write to this argument, and the slope is to be
    // printed with the same setting as the first line.
    bold = -1;
    PrintFraction(100, 60, 8, QStringLiteral("Slope"), 0, -1, QStringLiteral("dVout"), QStringLiteral("dt"), bold);
    figure::plain(100, 93, QStringLiteral("d represents change."));
}

void drawIntegrator()
{
    drawRate(QStringLiteral("Vout"), -1, QStringLiteral("-Vin \u00D7 dt"), QStringLiteral("R \u00D7 C"));
}

void drawDifferentiator()
{
    // Passes 0 for the equals sign, since the name text already contains one.
    drawRate(QStringLiteral("Vout = -RC "), 0, QStringLiteral("-dVin"), QStringLiteral("dt"));
}

const OptionRow<TB_Diff> Options[] = {
    {"difference between Input Voltages.", "Ra,Rb = 10kOhms : Rf = 10kOhms : Va = .6V : Vb = .2V.",
     DifferenceButtons, drawDifference},
    {"Integrator Output Voltage and Waveform Slope.", "Vin = -0.5V : t = 5ms : R = 200kOhms : C = .001\u00B5F",
     RateButtons, drawIntegrator},
    {"Differentiator Output Voltage and Waveform Slope.", "Vin = 5V : t = 200\u00B5s : R = 10kOhms : C = 10\u00B5F",
     RateButtons, drawDifferentiator},
};

// Volts per millisecond.
void formatSlope(double voltsPerMillisecond, QString& out)
{
    // Writes the voltage text first; the unit is then added to what is in out.
    FormatVoltage(voltsPerMillisecond, out);
    out += QStringLiteral("/ms");
}

} // namespace

TB_Diff::TB_Diff()
    : OptionTableForm(QStringLiteral("TB_Diff"), QStringLiteral("Difference, Integrator and Differentiator Op-Amps."), 3)
{
    useAcFrame(4);
    using calculator::place;
    place(Frame3D1, {120, 0, 5535, 2055});
    calculator::placePicture(Picture1, {120, 240, 5295, 1695});
    place(Frame3D2, {5760, 0, 2175, 2055});
    Frame3D2->setCaption(QStringLiteral("Op-Amp."));
    const char* captions[] = {"Difference", "Integrator", "Differentiator"};
    for (int index = Difference; index <= Differentiator; ++index) {
        place(SelectOption(index), {240, 480 + 480 * index, index == Difference ? 1575 : 1455, 255});
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
    }
    // Kept ahead of the placements below, which give Panel3D1 and both result values their final
    // positions.
    calculator::addSecondResult(*this, 2295);
    place(Panel3D1, {120, 2880, 3975, 2295});
    place(Resultsbox(0), {120, 120, 3135, 255});
    place(Resultvalue(0), {120, 360, 3735, 375});
    place(Resultvalue(1), {120, 1080, 3735, 375});
    place(formatting, {3600, 120, 255, 135});
    place(Frame3D3, {4200, 2880, 3735, 2295});
    for (int index = 0; index < 4; ++index) {
        place(SelectButton(index), {120, 360 + 480 * index, 1815, 375});
        place(InputLabel(index), {2160, 360 + 480 * index, 1455, 375});
    }
}

std::span<const OptionRow<TB_Diff>> TB_Diff::optionRows() const
{
    return Options;
}

void TB_Diff::optionChosen(int index)
{
    // Emptied before the base form acts on the choice, so that no figure of the previous circuit
    // stands under the new one's headings.
    calculator::clearCaptions(Resultsbox, 0, 1);
    calculator::clearCaptions(Resultvalue, 0, 1);
    OptionTableForm::optionChosen(index);
}

void TB_Diff::drawFormula(int option)
{
    // The picture is wider than the part the set-up greys: clear it whole.
    Picture1->cls();
    OptionTableForm::drawFormula(option);
    // Row 1 holds the slope, which the difference amplifier does not have.
    calculator::showResultRows(*this, 1, 1, option != Difference);
}

QList<ToolboxResult> TB_Diff::computeResultRows()
{
    if (SelectedOption == Difference) {
        // 0 V is a valid input voltage; the result waits for both resistors
        // and for at least one of the voltages.
        const bool ready = !calculator::anyZero({ResistorR, ResistorRf}) && (VoltageVa != 0 || VoltageVb != 0);
        // Worked out before ready is looked at: with a resistor missing it may not be finite, but
        // then it is not shown. With 10 kOhms throughout, .6 V and .2 V it is -(1 × 0.4) = -0.4 V.
        const double output = -(ResistorRf / ResistorR) * (VoltageVa - VoltageVb);
        return {{QStringLiteral("Voltage difference \u00D7 Av"),
                 ready ? calculator::resultText(output, FormatVoltage) : QString()}};
    }
    // Both rows come back with their names and no text, so a missing value empties the output and
    // the slope together. It also keeps a zero time away from the divisions below.
    if (calculator::anyZero({VoltageVin, TimeT, ResistorR, CapacitorC}))
        return {{QStringLiteral("dVout"), QString()}, {QStringLiteral("Slope"), QString()}};
    // Integrator: -0.5 V for 5 ms with RC = 0.0002 s gives 0.0025 / 0.0002 = 12.5 V.
    // Differentiator: 5 V in 200 µs with RC = 0.1 s gives -(0.1 × 25000) = -2500 V. No supply
    // voltage limits either figure.
    const double output = SelectedOption == Integrator ? -(VoltageVin * TimeT) / (ResistorR * CapacitorC)
                                                       : -(ResistorR * CapacitorC) * (VoltageVin / TimeT);
    // The division by 1000 turns volts per second into volts per millisecond: 12.5 V in 5 ms is
    // 2.5 V/ms.
    const double slope = output / TimeT / 1000;
    return {{QStringLiteral("dVout"), calculator::resultText(output, FormatVoltage)},
            {QStringLiteral("Slope"), calculator::resultText(slope, formatSlope)}};
}
