/*
 * Works out the true, apparent or reactive power of a resistor in series with one reactive
 * component, whose reactance function, texts and blanking rule come from the Circuit given to the
 * constructor. SelectedOption chooses both the value-button table, through buttonsOf, and the
 * calculation in computeResultRows. Entries reach the four value fields through takeValue, and the
 * power methods only read those fields. Each of them decides first whether a missing value blanks
 * its rows, then computes.
 */
#include "toolbox/SeriesPowerForm.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/PictureBox.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/ResultRows.h"

#include <cmath>
#include <numbers>

namespace {

// These values are also the indexes of the option buttons, so their order must match the captions
// set in the constructor.
enum Quantity { TruePower = 0, ApparentPower = 1, ReactivePower = 2 };

constexpr int16_t Bold = -1;
constexpr double Radian = (std::numbers::pi / 180); // degrees to radians, as the angle is worked

} // namespace

// The circuit is copied, but its texts and value kind are held as pointers, so what they point to
// must outlive the window. The button tables name fields by member pointer, which lets both tables
// feed the same Current and Resistance.
SeriesPowerForm::SeriesPowerForm(const QString& name, const QString& caption, const Circuit& circuit)
    : ToolboxForm(name, caption, 3)
    , m_circuit(circuit)
    , m_truePowerButtons{{{"RMS Current I", &SeriesPowerForm::Current, &valueKinds::Current},
                          {"Resistance R", &SeriesPowerForm::Resistance, &valueKinds::Resistance}}}
    , m_circuitButtons{{{"Frequency F", &SeriesPowerForm::Frequency, &valueKinds::Frequency},
                        {circuit.componentCaption, &SeriesPowerForm::Component, circuit.componentKind},
                        {"Resistance R", &SeriesPowerForm::Resistance, &valueKinds::Resistance},
                        {"RMS Current I", &SeriesPowerForm::Current, &valueKinds::Current}}}
{
    useAcFrame(4);
    // Results 1 and 2 (voltage and angle above the reactive power).
    calculator::addResultRow(*this, 1, {120, 840, 3135, 255}, {120, 1080, 3255, 375});
    calculator::addResultRow(*this, 2, {120, 1560, 3135, 255}, {120, 1800, 3255, 375});
    // Only the reactive power has three results, so the two extra rows start hidden and
    // optionChosen shows them when needed.
    calculator::showResultRows(*this, 1, 2, false);
    Frame3D2->setCaption(QStringLiteral("Select."));
    const char* const captions[] = {"True", "Apparent", "Reactive"};
    const int widths[] = {1455, 1575, 1455};
    for (int index = 0; index < 3; ++index) {
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
        calculator::place(SelectOption(index), {240, 360 + 480 * index, widths[index], 375});
    }
}

// The apparent and the reactive power share the longer table because both need the frequency and
// the component to get the reactance.
ValueButtons<SeriesPowerForm, double> SeriesPowerForm::buttonsOf(int quantity) const
{
    if (quantity == TruePower)
        return ValueButtons<SeriesPowerForm, double>(m_truePowerButtons);
    return ValueButtons<SeriesPowerForm, double>(m_circuitButtons);
}

ToolboxOption SeriesPowerForm::option(int index) const
{
    const QStringList captions = buttonsOf(index).captions();
    switch (index) {
    case TruePower:
        return {QStringLiteral("True Power."), QStringLiteral("I = 20mA : R = 1kOhms"), captions, {}};
    case ApparentPower:
        return {QStringLiteral("Apparent Power."), QString::fromUtf8(m_circuit.apparentExample), captions, {}};
    default:
        return {QStringLiteral("Reactive Power."), QString::fromUtf8(m_circuit.reactiveExample), captions, {}};
    }
}

void SeriesPowerForm::drawFormula(int option)
{
    const QString letters = QString::fromLatin1(m_circuit.letters);
    const QString through = QStringLiteral("I is the total current through %1.").arg(letters);
    const int16_t size = m_circuit.noteSize;
    switch (option) {
    case TruePower:
        PrintText(107, 47, QStringLiteral("True power = I\u00B2 \u00D7 R"), 0, 8, Bold, 0);
        break;
    case ApparentPower: {
        // Apparent power = √(VX² + VR²) × I: the "× I" follows the root's bar.
        PrintSquareRoot(m_circuit.apparentX, 47, 8, QStringLiteral("Apparent power"), 0, -1,
                        QString::fromUtf8(m_circuit.apparentExpression), Bold);
        // The pen position is read straight after the root is drawn, since further printing could
        // move it. TextOffsetX is taken off to get a position without the offset: a bar ending at
        // 200 puts the next text at 205. Without a picture the bar end counts as 0.
        const double barEnd = CurrentPicture ? CurrentPicture->currentX() - TextOffsetX : 0;
        PrintText(clampToInt16(barEnd + 5), 47, QStringLiteral("\u00D7 I"), 0, 8, Bold, 0);
        calculator::printNotes({{67, 87, through}}, size);
        break;
    }
    default: {
        PrintText(67, 47, QStringLiteral("Reactive power = SIN \u00D8 \u00D7 V \u00D7 I"), 0, 8, Bold, 0);
        calculator::printNotes({{133, 80, through}, {133, 93, QStringLiteral("V is the voltage across %1.").arg(letters)}},
                               size);
        break;
    }
    }
}

void SeriesPowerForm::clearInputs()
{
    Current = Resistance = Frequency = Component = 0;
}

void SeriesPowerForm::optionChosen(int index)
{
    // Rows 1 and 2 are emptied before they are shown or hidden, so an earlier voltage and angle do
    // not reappear when the reactive power is chosen again.
    calculator::clearCaptions(Resultsbox, 1, 2);
    calculator::showResultRows(*this, 1, 2, index == ReactivePower);
    ToolboxForm::optionChosen(index);
}

QString SeriesPowerForm::valueKind(int index) const
{
    // The table must follow the selected option: the first button stands for the current under the
    // true power, but for the frequency under the other two.
    return buttonsOf(SelectedOption).kind(index);
}

bool SeriesPowerForm::takesMagnitude(int index) const
{
    return buttonsOf(SelectedOption).takesMagnitude(index);
}

QString SeriesPowerForm::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

QList<ToolboxResult> SeriesPowerForm::computeResultRows()
{
    switch (SelectedOption) {
    case ApparentPower: return apparentPower();
    case ReactivePower: return reactivePower();
    default: return truePower();
    }
}

QList<ToolboxResult> SeriesPowerForm::truePower() const
{
    // Without powerNeedsResistance a missing value shows as a power of 0 instead of a blank. The
    // current enters squared, so its sign drops out: 0.02 A or -0.02 A through 1000 ohms gives 0.4
    // W.
    const bool blank = m_circuit.powerNeedsResistance && calculator::anyZero({Current, Resistance});
    return calculator::resultRows(blank, {{QStringLiteral("True Power "), Current * Current * Resistance, FormatPower}});
}

// The apparent and the reactive power are magnitudes: an RMS current entered
// with a minus sign gives the same power as its magnitude, as the true power
// does.
QList<ToolboxResult> SeriesPowerForm::apparentPower() const
{
    const auto x = m_circuit.reactance(Frequency, Component);
    // The test for an empty reactance belongs in the blank rule, because x is dereferenced below
    // only when blank is false.
    const bool blank = !x || calculator::anyZero({Frequency, Component, Current})
                       || (m_circuit.powerNeedsResistance && Resistance == 0);
    const double current = std::fabs(Current);
    // The voltages across the component and the resistor are at right angles, so hypot gives the
    // applied voltage. With X = 30, R = 40 and I = 2, 60 V and 80 V make 100 V, and the apparent
    // power is 200 VA.
    const double apparent = blank ? 0 : std::hypot(*x * current, Resistance * current) * current;
    return calculator::resultRows(blank, {{QStringLiteral("Apparent power "), apparent, FormatApparentPower}});
}

QList<ToolboxResult> SeriesPowerForm::reactivePower() const
{
    const auto x = m_circuit.reactance(Frequency, Component);
    // Here the resistance is needed whatever powerNeedsResistance says, which also keeps the
    // division by Resistance below away from 0.
    const bool blank = !x || calculator::anyZero({Frequency, Component, Current, Resistance});
    const double current = std::fabs(Current);
    double voltage = 0, angle = 0, reactive = 0;
    if (!blank) {
        voltage = std::hypot(*x * current, Resistance * current);
        // The angle is kept in degrees for its result row and turned back to radians for the sine.
        // With X = 30, R = 40 and I = 2 it is about 36.87 degrees, its sine is 0.6, and 0.6 × 100
        // V × 2 A gives 120, the same as I² × X.
        angle = std::atan(*x / Resistance) / Radian;
        reactive = std::sin(angle * Radian) * voltage * current;
    }
    return calculator::resultRows(blank, {{QStringLiteral("Applied voltage"), voltage, FormatVoltage},
                                          {QStringLiteral("Phase angle"), angle, FormatAngle},
                                          {QStringLiteral("Reactive Power "), reactive, FormatReactivePower}});
}
