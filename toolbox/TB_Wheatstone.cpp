#include "toolbox/TB_Wheatstone.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"

#include <QFont>
#include <QList>
#include <algorithm>
#include <cmath>
#include <iterator>

using calculator::place;

namespace {

// The labels that show R1: as R1, R2 and R3.
constexpr int R1Labels[] = {0, 4, 5};

} // namespace

double wheatstoneSenseCurrent(double r1, double r4, double r5, double vcc)
{
    const double va = vcc / (r1 + r1) * r1; // R2 equals R1
    const double vb = vcc / (r1 + r4) * r4; // R3 equals R1
    // Seen from R5 the bridge is Va - Vb behind R1 || R2 in series with R3 || R4.
    const double thevenin = r1 * r1 / (r1 + r1) + r1 * r4 / (r1 + r4);
    return (va - vb) / (thevenin + r5);
}

TB_Wheatstone::TB_Wheatstone()
    : ToolboxForm(QStringLiteral("TB_Wheatstone"), QStringLiteral("Wheatstone Bridge."), 0)
{
    placeControls();
}

void TB_Wheatstone::placeControls()
{
    place(Frame3D1, {120, 0, 5295, 2055});
    calculator::placePicture(Picture1, {120, 240, 5055, 1695});
    place(Panel3D2, {120, 2160, 5295, 615});
    place(TestInputBox, {120, 120, 4335, 375});
    TestInputBox->setFont(QFont(QStringLiteral("Comic Sans MS"), 8));
    place(TestInput, {4440, 120, 735, 375});

    place(Panel3D1, {120, 2880, 5295, 1575});
    place(Resultsbox(0), {120, 120, 4455, 255});
    place(Resultvalue(0), {120, 360, 5055, 375});
    place(formatting, {4920, 120, 255, 135});
    place(Panel3D3, {120, 4560, 7815, 975});

    // One calculation: no options, and a value area of its own.
    delete Frame3D2;
    Frame3D2 = nullptr;
    delete Frame3D3;
    Frame3D3 = nullptr;
    placeValueArea();
}

void TB_Wheatstone::placeValueArea()
{
    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    place(InputValues, {5520, 0, 2415, 4455});

    const char* armNames[] = {"R1", "R2", "R3"};
    for (int arm = 0; arm < 3; ++arm) {
        auto* name = new Label(QString::fromLatin1(armNames[arm]), InputValues);
        name->setObjectName(QStringLiteral("Label%1").arg(arm + 1));
        place(name, {360, 480 + 480 * arm, 375, 255});
        Label* value = calculator::whiteLabel(InputValues);
        place(value, {840, 360 + 480 * arm, 1215, 375});
        inputvalue.add(R1Labels[arm], value);
    }
    for (int index = 0; index < 4; ++index) {
        auto* button = new CommandButton(InputValues);
        SelectButton.add(index, button);
        connect(button, &CommandButton::clicked, this, [this, index] { SelectButton_Click(index); });
        if (index == 0) {
            place(button, {120, 1920, 2175, 375});
            continue;
        }
        const int top = 2520 + 600 * (index - 1);
        place(button, {120, top, 615, 375});
        Label* value = calculator::whiteLabel(InputValues);
        place(value, {840, top, 1215, 375});
        inputvalue.add(index, value);
    }
    inputvalue.connectEach(&Label::changed, this, [this](int index) { inputvalue_Change(index); });
}

ToolboxOption TB_Wheatstone::option(int /*index*/) const
{
    return {QStringLiteral("Sense Current"), QStringLiteral("R1,2,3 = 1k : R4 = 2.5k : R5 = 5k : Vcc = 10V."),
            {QStringLiteral("R1,  R2,  R3"), QStringLiteral("R4"), QStringLiteral("R5"), QStringLiteral("Vcc")},
            {QStringLiteral("Resistance."), QStringLiteral("Resistance."), QStringLiteral("Resistance."),
             QStringLiteral("Positive Voltage.")}};
}

void TB_Wheatstone::drawFormula(int /*option*/)
{
    // A junction voltage: Vcc over the two arms, times the lower arm.  The
    // factor stands at its place or, where the fraction runs wider in this
    // font, just after the fraction.
    // Returns where the factor ends.
    auto junction = [this](int y, const char* name, const char* arms, const char* factor) {
        int16_t end = -1; // bold in, the end of the fraction out
        PrintFraction(13, y, 8, QString::fromLatin1(name), Black, -1, QStringLiteral("Vcc"), QString::fromLatin1(arms),
                      end);
        PrintText(std::max<int>(192, end + 5), y, QString::fromUtf8(factor), Black, 8, -1);
        return Picture1 && !Picture1->textLog().isEmpty() ? Picture1->textLog().constLast().ink.right() : 0.0;
    };
    // The three stacked fractions 30 rows apart: at 28 a denominator ran
    // into the numerator below it.
    // Each block in a statement of its own: drawn Va first, whatever order a
    // compiler evaluates a call's arguments in.
    const double vaEnd = junction(17, "Va Junction R1,R2", "R1 + R2", "× R1");
    const double vbEnd = junction(47, "Vb Junction R3,R4", "R3 + R4", "× R4");
    const double factorsEnd = std::max(vaEnd, vbEnd);
    // The current flows through the bridge's own resistance seen from R5,
    // Rth, as well as through R5; Rth is written out beside the junctions.
    int16_t end = -1;
    PrintFraction(13, 77, 8, QStringLiteral("Sense Current"), Black, -1, QStringLiteral("Va - Vb"),
                  QStringLiteral("Rth + R5"), end);
    const QStringList thevenin = {QStringLiteral("Rth = R1||R2"), QStringLiteral("+ R3||R4")};
    const Int16 theveninX = roundHalfEven(factorsEnd) + 10;
    const int16_t theveninSize = FitSizeCode(theveninX, thevenin, 7, false, 6);
    PrintText(theveninX, 18, thevenin[0], Black, theveninSize, 0);
    PrintText(theveninX, 33, thevenin[1], Black, theveninSize, 0);
    // The notes stand in one column clear of the fraction and a little below
    // the denominator above them, a size smaller where our font runs too
    // wide for the picture from there.
    const QStringList notes = {QStringLiteral("R4 (variable)"), QStringLiteral("R5 current balance sensor."),
                               QStringLiteral("Negative sense current"), QStringLiteral("indicates opposite imbalance.")};
    const auto notesX = static_cast<int16_t>(std::max<int>(173, end + 10));
    const int16_t size = FitSizeCode(notesX, notes, 7, false, 6);
    const int16_t rows[] = {68, 79, 90, 101};
    for (qsizetype row = 0; row < notes.size(); ++row)
        PrintText(notesX, rows[row], notes[row], Black, size, 0);
}

QString TB_Wheatstone::valueKind(int index) const
{
    return option(0).valueKinds.value(index);
}

void TB_Wheatstone::inputvalue_Change(int index)
{
    // Every write of a value label is taken, whatever InputSuppressed says;
    // the handler's own writes (the mirrored R1 labels, the formatted value)
    // are no new entry.
    if (m_takingValue)
        return;
    m_takingValue = true;
    if (index >= 0 && index <= 3) {
        // A value beyond the single range leaves the labels as they are.
        const QString text = takeValue(index, std::fabs(LeadingNumber(InputValueText())));
        const QList<int> shownIn = index == 0 ? QList<int>(std::begin(R1Labels), std::end(R1Labels)) : QList<int>{index};
        for (int shown : shownIn) {
            if (!text.isEmpty())
                inputvalue.ifPresent(shown, [&](Label* label) { label->setCaption(text); });
        }
    }
    m_takingValue = false;
    Proc_1();
}

QString TB_Wheatstone::takeValue(int index, double value)
{
    switch (index) {
    case 0: R1 = value; break;
    case 1: R4 = value; break;
    case 2: R5 = value; break;
    default: Vcc = value; break;
    }
    const calculator::UnitFormatter format = index == 3 ? FormatVoltage : FormatResistance;
    if (!calculator::formatted(value, format))
        return QString();
    return enteredLabelText(value, format, TypedFigures::All);
}

ToolboxResult TB_Wheatstone::computeResult()
{
    const QString name = QStringLiteral("Sense Current ");
    if (Vcc == 0 || R1 == 0 || R4 == 0 || R5 == 0)
        return {name, QString()};
    return {name, calculator::formattedOrEmpty(wheatstoneSenseCurrent(R1, R4, R5, Vcc), FormatCurrent)};
}
