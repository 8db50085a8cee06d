/*
 * Computes four capacitor quantities: charge, parallel-plate capacitance, reactance, and the
 * capacitance for a given reactance. The selected option chooses a table of value buttons, each
 * bound to a field, and option, takeValue and takesMagnitude all go through that same table. The
 * plate count is the exception: it is an integer outside the tables, so these methods handle its
 * row separately. computeResult reads the fields in base units, apart from the plate dimensions,
 * and gives an empty text until each input of the chosen quantity is non-zero.
 */
#include "toolbox/TB_Capscalc.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/Panel.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"

#include <cmath>
#include <numbers>

namespace {

// These are option button indexes. The caption list in the constructor follows the same order, so
// renumbering one without the other would put a caption on the wrong calculation.
enum Quantity { Charge = 0, ParallelPlates = 1, CapacitiveReactance = 2, CapacitorValue = 3 };
// The plate count's row index, one past the three rows of PlateRows. The methods that take a row
// index compare it with this before they turn to the table.
constexpr int PlatesRow = 3;
// One square centimetre of plate over one millimetre of air gives
// 0.8854 pF: the formula divides by 1.13 (1 / 0.8854, to the figures it
// prints).
constexpr double PlateSpacingFactor = 1.13;

constexpr double TwoPi = 2 * std::numbers::pi;

// Appends to a text passed by reference because ValueKind takes its formatter in that form. The
// unit is added by hand, so the label shows the spacing in millimetres as it was entered, without
// scaling it.
void spacingText(double millimetres, QString& out)
{
    FormatDecimal(millimetres, out, -1);
    out += QStringLiteral("mm");
}

void plainNumberText(double value, QString& out)
{
    FormatDecimal(value, out, -1);
}

// The first two constants share their names with fields of the class. In the tables below, the
// qualified name is the field that receives the number and the plain name is the kind of entry.
constexpr ValueKind PlateArea{"Positive Decimal No.", FormatArea, true};
constexpr ValueKind PlateSpacing{"Positive Decimal No.", spacingText, true};
constexpr ValueKind PlainNumber{"Positive Decimal No.", plainNumberText, true};

// The plate count is a whole number kept apart from the double values; its
// row has no field here (takeValue rounds it).
using Button = ValueButton<TB_Capscalc, double>;
const Button ChargeRows[] = {{"Capacitance C", &TB_Capscalc::Capacitance, &valueKinds::Capacitance},
                             {"Voltage V", &TB_Capscalc::Voltage, &valueKinds::PositiveVoltage}};
const Button PlateRows[] = {{"Area A cm\u00B2", &TB_Capscalc::PlateArea, &PlateArea},
                            {"Distance d mm", &TB_Capscalc::PlateSpacing, &PlateSpacing},
                            {"Constant k", &TB_Capscalc::Permittivity, &PlainNumber}};
// Capacitance is the same field that the charge rows use, and Frequency is shared with the rows
// for the capacitor value.
const Button ReactanceRows[] = {{"Frequency F", &TB_Capscalc::Frequency, &valueKinds::Frequency},
                                {"Capacitance C", &TB_Capscalc::Capacitance, &valueKinds::Capacitance}};
const Button ValueRows[] = {{"Frequency F", &TB_Capscalc::Frequency, &valueKinds::Frequency},
                            {"Reactance Xc", &TB_Capscalc::Reactance, &valueKinds::Resistance}};

// The tables differ in length: three rows for the plates and two for the others. An unknown
// quantity falls back to the charge.
ValueButtons<TB_Capscalc, double> buttonsOf(int quantity)
{
    switch (quantity) {
    case ParallelPlates:
        return PlateRows;
    case CapacitiveReactance:
        return ReactanceRows;
    case CapacitorValue:
        return ValueRows;
    default:
        return ChargeRows;
    }
}

} // namespace

TB_Capscalc::TB_Capscalc()
    : ToolboxForm(QStringLiteral("TB_Capscalc"), QStringLiteral("Capacitor Charge, Capacitance, Reactance & Value."),
                  4)
{
    useAcFrame(4);
    using calculator::place;
    Frame3D2->setCaption(QStringLiteral("To find."));
    const char* const captions[] = {"Charge", "Capacitance", "Reactance", "Value"};
    for (int index = 0; index < 4; ++index) {
        place(SelectOption(index), {240, 480 + 360 * index, 1575, 255});
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
    }
    // All four value labels are placed once, although only the parallel plates use the fourth.
    for (int row = 0; row < 4; ++row)
        place(InputLabel(row), {2160, 360 + 480 * row, 1695, 375});
    // Below the rows, a strip without a caption.
    Panel3D3->setObjectName(QStringLiteral("SSPanel1"));
    place(Panel3D3, {120, 5280, 7815, 255});
}

ToolboxOption TB_Capscalc::option(int index) const
{
    const auto buttons = buttonsOf(index);
    QStringList captions = buttons.captions();
    // Three kinds are requested for every quantity, so that the plate count appended below lands
    // at index 3 in this list. Its caption follows the three table captions and lands at index 3
    // too, which is what PlatesRow expects.
    QStringList kinds = {buttons.kind(0), buttons.kind(1), buttons.kind(2)};
    // The plates are a count: the entry takes whole numbers only, so a
    // typed point is refused where it is typed, never dropped later.
    if (index == ParallelPlates) {
        captions << QStringLiteral("Plates n");
        kinds << QString::fromLatin1(valueKinds::PositiveInteger.heading);
    }
    switch (index) {
    case ParallelPlates:
        return {QStringLiteral("Capacitance Between Parallel Plates."),
                QStringLiteral("A = 300sq cm : d = .5mm : k = 8 : n = 2"), captions, kinds};
    case CapacitiveReactance:
        return {QStringLiteral("Capacitive Reactance at Applied Frequency."), QStringLiteral("Freq = 500kHz : C = 100nF"),
                captions, kinds};
    case CapacitorValue:
        return {QStringLiteral("To Determine Capacitor Value."), QStringLiteral("F= 1kHz : Xc = 1.5915Ohms"), captions,
                kinds};
    default:
        return {QStringLiteral("Calculating Capacitor Charge."), QStringLiteral("C = 1\u00B5F : V = 30V"), captions,
                kinds};
    }
}

// The default case here is the capacitor value, whereas in option, buttonsOf and computeResult it
// is the charge. A new quantity therefore needs its own case in each of them.
void TB_Capscalc::drawFormula(int option)
{
    switch (option) {
    case Charge:
        PrintText(107, 33, QStringLiteral("Q = C \u00D7 V"), 0, 8, -1, 0);
        calculator::printNotes({{80, 60, QStringLiteral("Q has a value measured in Coulombs.")},
                                {80, 80, QStringLiteral("C is in Farads")},
                                {80, 100, QStringLiteral("V = voltage across capacitance.")}},
                               8);
        break;
    case ParallelPlates:
        PrintFraction(60, 47, 8, QStringLiteral("C(pF)"), 0, -1, QStringLiteral("A \u00D7 k \u00D7 (n - 1)"),
                      QStringLiteral("1.13 \u00D7 d"), -1);
        calculator::printNotes({{33, 80, QStringLiteral("A = plate surface area cm\u00B2  :  d = plate spacing mm.")},
                                {33, 100, QStringLiteral("k = relative permittivity  :  n = plates.")}},
                               8);
        break;
    case CapacitiveReactance:
        PrintFraction(67, 47, 8, QStringLiteral("Xc"), 0, -1, QStringLiteral("1"),
                      QStringLiteral("2 \u00D7 pi \u00D7 f \u00D7 C"), -1);
        break;
    default:
        PrintFraction(67, 47, 8, QStringLiteral("C"), 0, -1, QStringLiteral("1"),
                      QStringLiteral("2 \u00D7 pi \u00D7 f \u00D7 Xc"), -1);
        break;
    }
}

void TB_Capscalc::clearInputs()
{
    Voltage = Capacitance = Frequency = Reactance = PlateArea = PlateSpacing = Permittivity = 0;
    // A count of 0 stands for one not yet entered, as takeValue stores nothing below 2.
    Plates = 0;
}

// The plate count is answered first and the table is then not asked, because it has no row at that
// index.
bool TB_Capscalc::takesMagnitude(int index) const
{
    return (SelectedOption == ParallelPlates && index == PlatesRow) || buttonsOf(SelectedOption).takesMagnitude(index);
}

QString TB_Capscalc::takeValue(int index, double value)
{
    if (SelectedOption != ParallelPlates || index != PlatesRow)
        return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
    // The nearest whole count, halves to the even one; a count too large to
    // keep leaves the one before.  Two plates at the least.
    if (const auto count = enteredWholeNumber(value))
        Plates = *count;
    // An entry of 1 becomes 2, since the formula multiplies by n - 1 and a single plate would give
    // no capacitance. A refused count also ends as 2 when none had been stored before.
    if (Plates < 2)
        Plates = 2;
    // The label is built from the stored count, not from the typed value, so it shows any rounding
    // or raising to 2.
    QString text;
    plainNumberText(Plates, text);
    return text;
}

// The zero tests also keep the divisions below from dividing by zero. For the charge, 1 µF at 30 V
// gives 30 µC.
ToolboxResult TB_Capscalc::computeResult()
{
    // A result shows once every input of its quantity is non-zero.
    using calculator::anyZero;
    using calculator::resultText;
    switch (SelectedOption) {
    case ParallelPlates: {
        // With A = 300, k = 8, n = 2 and d = 0.5, the formula below gives 300 × 8 × 1 / (1.13 ×
        // 0.5) = 2400 / 0.565, about 4248 pF.
        if (anyZero({PlateArea, Permittivity, static_cast<double>(Plates), PlateSpacing}))
            return {QStringLiteral("Capacitance"), QString()};
        // Worked with the 1.13 the formula prints, so that the figure's
        // numbers give the result on a calculator.
        const double picofarads = PlateArea * Permittivity * (Plates - 1) / (PlateSpacingFactor * PlateSpacing);
        // Picofarads are scaled to farads, the unit in which the capacitor value case also hands
        // its result to FormatCapacitance.
        return {QStringLiteral("Capacitance"), resultText(picofarads * std::pow(10.0, -12), FormatCapacitance)};
    }
    case CapacitiveReactance:
        if (anyZero({Frequency, Capacitance}))
            return {QStringLiteral("Capacitive Reactance"), QString()};
        // At 500 kHz and 100 nF the divisor is 2 × pi × 500000 × 0.0000001, about 0.314, so the
        // reactance is about 3.18 ohms.
        return {QStringLiteral("Capacitive Reactance"),
                resultText(1 / (TwoPi * Frequency * Capacitance), FormatResistance)};
    case CapacitorValue:
        if (anyZero({Frequency, Reactance}))
            return {QStringLiteral("Capacitance"), QString()};
        // The reactance formula solved for C, so the two options undo each other. At 1 kHz and
        // 1.5915 ohms the result is about 100 µF.
        return {QStringLiteral("Capacitance"), resultText(1 / (TwoPi * Frequency * Reactance), FormatCapacitance)};
    default:
        if (anyZero({Capacitance, Voltage}))
            return {QStringLiteral("Charge"), QString()};
        return {QStringLiteral("Charge"), resultText(Capacitance * Voltage, FormatCharge)};
    }
}
