#include "toolbox/TB_Kirchhoffs.h"

#include "library/DrawingState.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "toolbox/CalculatorLayout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// One line of a text-only figure.
struct FigureLine {
    int x, y;
    bool bold;
    const char16_t* text;
};

// The notes column on the right (the plain lines) takes a smaller size
// where our font runs it past the picture's edge: moving it left would run
// it into the formulas below it.
void printFigure(std::initializer_list<FigureLine> lines)
{
    QStringList notes;
    int16_t notesX = 0;
    for (const FigureLine& line : lines) {
        if (!line.bold) {
            notes << QString::fromUtf16(line.text);
            notesX = static_cast<int16_t>(line.x);
        }
    }
    const int16_t notesSize = FitSizeCode(notesX, notes, 8, false, 6);
    for (const FigureLine& line : lines)
        PrintText(line.x, line.y, QString::fromUtf16(line.text), Black, line.bold ? 8 : notesSize, line.bold ? -1 : 0);
}

} // namespace

TB_Kirchhoffs::TB_Kirchhoffs()
    : ToolboxForm(QStringLiteral("TB_Kirchhoffs"), QStringLiteral("Kirchhoff's Voltage and Current Laws."), 2)
{
    placeControls();
}

void TB_Kirchhoffs::placeControls()
{
    using calculator::place;
    place(Frame3D1, {120, 0, 5535, 2055});
    calculator::placePicture(Picture1, {120, 240, 5295, 1695});
    place(Panel3D2, {120, 2160, 7815, 615});
    place(TestInputBox, {120, 120, 6375, 375});

    // The equations run to two lines at many values and to three in full
    // numbers of seven figures: each box holds three lines, which the label
    // breaks at a space.
    place(Panel3D1, {120, 2880, 3975, 2130});
    place(formatting, {3600, 120, 255, 135});
    place(Resultsbox(0), {120, 120, 3375, 255});
    place(Resultvalue(0), {120, 360, 3735, 675});
    calculator::addResultRow(*this, 1, {120, 1095, 3135, 255}, {120, 1335, 3735, 675});

    place(Frame3D3, {4200, 2880, 3735, 2130});
    for (int index = 0; index < 2; ++index) {
        place(SelectButton(index), {120, 360 + 480 * index, 1695, 375});
        place(InputLabel(index), {1920, 360 + 480 * index, 1455, 375});
    }
    calculator::addValueRow(*this, Frame3D3, 2, {120, 1320, 1695, 375}, {1920, 1320, 1455, 375});

    place(Frame3D2, {5760, 0, 2175, 2055});
    Frame3D2->setCaption(QStringLiteral("Kirchhoff's Law."));
    place(SelectOption(0), {240, 600, 1455, 255});
    SelectOption(0)->setCaption(QStringLiteral("Voltage"));
    place(SelectOption(1), {240, 1320, 1455, 255});
    SelectOption(1)->setCaption(QStringLiteral("Current"));
    place(Panel3D3, {120, 5115, 7815, 420});
}

ToolboxOption TB_Kirchhoffs::option(int index) const
{
    if (index == 0) {
        return {QStringLiteral("Kirchhoff's Voltage Law."), QStringLiteral("R1 = 1kOhms : R2 = 5kOhms. : I = 5mA."),
                {QStringLiteral("Resistor R1"), QStringLiteral("Resistor R2"), QStringLiteral("Loop current I")},
                {QStringLiteral("Resistance."), QStringLiteral("Resistance."), QStringLiteral("Current.")}};
    }
    return {QStringLiteral("Kirchhoff's Current Law."), QStringLiteral("I1 = 10mA : I3 = 5mA."),
            {QStringLiteral("Current branch I1"), QStringLiteral("Current branch I3"), QString()},
            {QStringLiteral("Current."), QStringLiteral("Current.")}};
}

void TB_Kirchhoffs::drawFormula(int option)
{
    // The drawing area is wider than the part the frame's set-up clears.
    Picture1->cls();
    if (option == 0)
        SetupVoltageLaw();
    else
        SetupCurrentLaw();
}

void TB_Kirchhoffs::SetupVoltageLaw()
{
    printFigure({{9, 40, true, u"Working Anticlockwise."},
                 {9, 57, true, u"I × R1 + I × R2 = E1 - E2"},
                 {9, 73, true, u"Working Clockwise."},
                 {9, 90, true, u"-I × R1 - I × R2 = E2 - E1"},
                 {173, 7, false, u"Connected as a mesh formed by"},
                 {173, 20, false, u"R1,E1,R2,E2."},
                 {173, 33, false, u"E1 and E2 are in opposition."}});
    SelectButton(2)->setVisible(true);
    InputLabel(2)->setVisible(true);
}

void TB_Kirchhoffs::SetupCurrentLaw()
{
    printFigure({{9, 47, true, u"Currents I1 + I3 = I2."},
                 {9, 63, true, u"or"},
                 {9, 80, true, u"Currents I1 + I3 - I2 = 0."},
                 {160, 7, false, u"The total current flowing into a"},
                 {160, 20, false, u"node (joining point) will always"},
                 {160, 33, false, u"equal the total current flowing out."}});
    SelectButton(2)->setVisible(false);
    InputLabel(2)->setVisible(false);
}

void TB_Kirchhoffs::clearInputs()
{
    R1 = R2 = LoopCurrent = I1 = I3 = 0;
}

void TB_Kirchhoffs::optionChosen(int index)
{
    calculator::clearCaptions(InputLabel, 2, 2);
    calculator::clearCaptions(Resultvalue, 1, 1);
    ToolboxForm::optionChosen(index);
}

void TB_Kirchhoffs::afterValueButton(int /*index*/)
{
    Proc_1();
}

QString TB_Kirchhoffs::takeValue(int index, double value)
{
    using calculator::valueLabelText;
    if (SelectedOption == 0) {
        switch (index) {
        case 0:
            R1 = value;
            return valueLabelText(*this, index, value, FormatResistance);
        case 1:
            R2 = value;
            return valueLabelText(*this, index, value, FormatResistance);
        default:
            LoopCurrent = value;
            return valueLabelText(*this, index, value, FormatCurrent);
        }
    }
    if (index > 1) // the current law has no third value
        return InputLabel(index) ? InputLabel(index)->caption() : QString();
    (index == 0 ? I1 : I3) = value;
    return valueLabelText(*this, index, value, FormatCurrent);
}

QList<ToolboxResult> TB_Kirchhoffs::resultRows() const
{
    using calculator::formatted;
    using calculator::formattedOrEmpty;
    // The values are printed as typed, with every figure, and the total
    // from the true values: the printed equation works out as printed.  A
    // negative value after a row's first is bracketed, "(-5mA)", and no
    // value prints as "-0": a zero is a zero whichever its sign.
    const auto operand = [](const QString& text) {
        return text.startsWith(u'-') ? QStringLiteral("(") + text + QStringLiteral(")") : text;
    };
    if (SelectedOption == 0) {
        const double current = LoopCurrent + 0.0, r1Value = R1 + 0.0, r2Value = R2 + 0.0;
        // Clockwise the loop current is taken against its direction, -I, and
        // the total is the anticlockwise one's negative.
        const double against = -current + 0.0;
        const double v = current * r1Value + current * r2Value + 0.0;
        const double back = -v + 0.0;
        // The operands of each row: -I, R1, I, R2 clockwise; I, R1, I, R2
        // anticlockwise; then the total.
        QStringList clockwise = {formattedOrEmpty(against, FormatCurrent), formattedOrEmpty(r1Value, FormatResistance),
                                 formattedOrEmpty(current, FormatCurrent), formattedOrEmpty(r2Value, FormatResistance),
                                 formattedOrEmpty(back, FormatVoltage)};
        QStringList anticlockwise = {clockwise[2], clockwise[1], clockwise[2], clockwise[3],
                                     formattedOrEmpty(v, FormatVoltage)};
        if (formatted(v, FormatVoltage) && !clockwise[1].isEmpty() && !clockwise[2].isEmpty()
            && !clockwise[3].isEmpty()) {
            const auto workedRow = [&](double sign, double total) {
                const worked::StepTexts step = worked::step(
                    {worked::typed(sign * current + 0.0, currentText), worked::typed(r1Value, resistanceText),
                     worked::typed(current, currentText), worked::typed(r2Value, resistanceText)},
                    [sign](const double* x) { return x[0] * x[1] + sign * x[2] * x[3]; }, total, voltageText);
                return QStringList(step.operands.cbegin(), step.operands.cend()) << step.result;
            };
            clockwise = workedRow(-1, back);
            anticlockwise = workedRow(1, v);
        }
        const auto row = [&](const QStringList& t, const QString& sign) {
            return t[0] + " × " + operand(t[1]) + sign + operand(t[2]) + " × " + operand(t[3]) + " = " + t[4];
        };
        return {{QStringLiteral("Clockwise."), row(clockwise, QStringLiteral(" - "))},
                {QStringLiteral("Anti-clockwise."), row(anticlockwise, QStringLiteral(" + "))}};
    }
    const double first = I1 + 0.0, third = I3 + 0.0;
    const double sum = first + third + 0.0;
    QString a = formattedOrEmpty(first, FormatCurrent);
    QString b = formattedOrEmpty(third, FormatCurrent);
    QString s = formattedOrEmpty(sum, FormatCurrent);
    if (formatted(sum, FormatCurrent) && !a.isEmpty() && !b.isEmpty()) {
        // The sum of two typed values is exact to the finer of their last
        // places and is printed there, so that "I1 + I3 - I2 = 0" holds as
        // printed (565.015A + 0A - 565.015A, not - 565.02A).
        const int place = std::min(worked::typedLastPlace(first), worked::typedLastPlace(third));
        const int figures = sum == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(sum)))) - place + 1;
        const worked::StepTexts step =
            worked::step({worked::typed(first, currentText), worked::typed(third, currentText)},
                         [](const double* x) { return x[0] + x[1]; }, sum,
                         worked::carryingFigures(currentText, std::max(1, figures)));
        a = step.operands[0];
        b = step.operands[1];
        s = step.result;
    }
    return {{QStringLiteral("Sum of currents."), "I2 =  " + operand(a) + " + " + operand(b) + " = " + s},
            {QStringLiteral("or"), a + " + " + operand(b) + " - " + operand(s) + " = 0"}};
}

ToolboxResult TB_Kirchhoffs::computeResult()
{
    m_rows = resultRows();
    return m_rows.value(0);
}

void TB_Kirchhoffs::Proc_1()
{
    // No value is tested for 0: the equations show whatever is stored.
    ToolboxForm::Proc_1();
    calculator::showResults(*this, m_rows, 1);
}
