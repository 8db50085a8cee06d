/*
 * Takes the values of a resistor with a capacitor, an inductor or both, and lists each reactance
 * followed by the impedance. SelectedOption picks the combination, which in turn picks a button
 * table, a set of figure texts and the result rows. The tables tie each value button to the member
 * it fills. computeResultRows() works out the reactances, then asks the subclass for Z through
 * impedance() and for the blanking rule through blanks().
 */
#include "toolbox/ImpedanceForm.h"

#include "library/UnitFormat.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/Reactance.h"
#include "toolbox/ResultRows.h"

namespace {

// These values are the option indexes and also the positions in m_combinations. Inside the member
// functions the name Combination means the struct ImpedanceForm::Combination, while the
// enumerators stay usable there by their own names.
enum Combination { RandC = 0, RandL = 1, RCandL = 2 };

// The value buttons of each combination, in order.
using Button = ValueButton<ImpedanceForm, double>;
// A button is tied to its member by position alone, so reordering a table moves the values:
// position 1 is the capacitance here but the inductance in RlRow.
const Button RcRow[] = {
    {"Resistance R", &ImpedanceForm::Resistance, &valueKinds::Resistance},
    {"Capacitance C", &ImpedanceForm::Capacitance, &valueKinds::Capacitance},
    {"Frequency F", &ImpedanceForm::Frequency, &valueKinds::Frequency},
};
const Button RlRow[] = {
    {"Resistance R", &ImpedanceForm::Resistance, &valueKinds::Resistance},
    {"Inductance L", &ImpedanceForm::Inductance, &valueKinds::Inductance},
    {"Frequency F", &ImpedanceForm::Frequency, &valueKinds::Frequency},
};
const Button RclRow[] = {
    {"Resistance R", &ImpedanceForm::Resistance, &valueKinds::Resistance},
    {"Capacitance C", &ImpedanceForm::Capacitance, &valueKinds::Capacitance},
    {"Inductance L", &ImpedanceForm::Inductance, &valueKinds::Inductance},
    {"Frequency F", &ImpedanceForm::Frequency, &valueKinds::Frequency},
};

ValueButtons<ImpedanceForm, double> buttonsOf(int combination)
{
    switch (combination) {
    case RandL: return RlRow;
    case RCandL: return RclRow;
    // An index outside the enum gets the R and C table, the same fallback as in combination().
    default: return RcRow;
    }
}

} // namespace

// The combinations are copied, but their texts are plain pointers, so the strings must outlive the
// window.
ImpedanceForm::ImpedanceForm(const QString& name, const QString& caption,
                             const std::array<Combination, 3>& combinations, int firstOptionWidth)
    : ToolboxForm(name, caption, 3), m_combinations(combinations)
{
    useAcFrame(4);
    placeControls(firstOptionWidth);
}

void ImpedanceForm::placeControls(int firstOptionWidth)
{
    using calculator::place;
    Frame3D2->setCaption(QStringLiteral("Impedance."));
    const char* const captions[] = {"R and C", "R and L", "R,C and L"};
    const int widths[] = {firstOptionWidth, 1215, 1335};
    for (int index = 0; index < 3; ++index) {
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
        place(SelectOption(index), {240, 480 + 480 * index, widths[index], 375});
    }

    // A wider result panel with three rows, a narrower value frame.
    place(Panel3D1, {120, 2880, 4095, 2295});
    place(formatting, {3720, 120, 255, 135});
    place(Resultsbox(0), {120, 120, 3495, 255});
    place(Resultvalue(0), {120, 360, 3855, 375});
    // Row 0 is already there and is just moved above. The added rows have their names at 840 and
    // 1560 and their values at 1080 and 1800, the last ending at 2175 within the panel's 2295.
    for (int row = 1; row < 3; ++row)
        calculator::addResultRow(*this, row, {120, 120 + 720 * row, 3855, 255}, {120, 360 + 720 * row, 3855, 375});
    // The third row is needed for R, C and L alone, so it starts out hidden.
    calculator::showResultRows(*this, 2, 2, false);
    place(Frame3D3, {4320, 2880, 3615, 2295});
    for (int row = 0; row < 4; ++row) {
        place(SelectButton(row), {120, 360 + 480 * row, 1575, 375});
        place(InputLabel(row), {1800, 360 + 480 * row, 1695, 375});
    }
}

bool ImpedanceForm::hasCapacitor() const
{
    return SelectedOption != RandL;
}

bool ImpedanceForm::hasInductor() const
{
    return SelectedOption != RandC;
}

ToolboxOption ImpedanceForm::option(int index) const
{
    const Combination& chosen = combination(index);
    return {QString::fromUtf8(chosen.title), QString::fromUtf8(chosen.example), buttonsOf(index).captions(), {}};
}

QString ImpedanceForm::valueKind(int index) const
{
    return buttonsOf(SelectedOption).kind(index);
}

const ImpedanceForm::Combination& ImpedanceForm::combination(int index) const
{
    // The fallback to R and C keeps the subscript between 0 and 2 even for a negative index.
    return m_combinations[static_cast<size_t>(index == RandL || index == RCandL ? index : RandC)];
}

void ImpedanceForm::drawFormula(int option)
{
    const Combination& chosen = combination(option);
    printImpedanceFormula(chosen);
    auto line = [](const Note& note) { return calculator::NoteLine{note.x, note.y, QString::fromUtf8(note.text)}; };
    // A null text in the second note means there is one note. Two notes go in a single call, so
    // that they are placed as one column.
    const auto& [first, second] = chosen.notes;
    if (second.text)
        calculator::printNotes({line(first), line(second)}, 8);
    else
        calculator::printNotes({line(first)}, 8);
}

void ImpedanceForm::clearInputs()
{
    Resistance = Capacitance = Inductance = Frequency = 0;
}

void ImpedanceForm::optionChosen(int index)
{
    // The names in these rows depend on the combination, so those of the previous one are cleared
    // before the rows are shown or hidden.
    calculator::clearCaptions(Resultsbox, 1, 2);
    calculator::showResultRows(*this, 2, 2, index == RCandL);
    ToolboxForm::optionChosen(index);
}

QString ImpedanceForm::takeValue(int index, double value)
{
    return calculator::takeBoundValue(*this, buttonsOf(SelectedOption), index, value);
}

QList<ToolboxResult> ImpedanceForm::computeResultRows()
{
    // An empty optional means the combination lacks that component; a 0 means the component is
    // there but has no usable reactance. The rows below rely on that difference.
    Reactances x;
    if (hasCapacitor())
        x.capacitive = reactance::capacitive(Frequency, Capacitance).value_or(0);
    if (hasInductor())
        x.inductive = reactance::inductive(Frequency, Inductance);
    // Z is formed before the blanking test because blanks() judges both the reactances and Z.
    const double z = impedance(x);
    const bool blank = blanks(x, z);

    // "Reactance of 100nF at 20kHz", or "Reactance Xc" while blank.
    const QString frequency = calculator::typedOrEmpty(Frequency, valueKinds::FormatFrequencyPrefixed);
    // The row's value is the reactance, but its name quotes the component's own entered value and
    // the frequency.
    auto reactanceRow = [&](double value, double component, calculator::UnitFormatter format, const char* symbol) {
        const QString name = blank ? QStringLiteral("Reactance ") + QLatin1String(symbol)
                                   : QStringLiteral("Reactance of ") + calculator::typedOrEmpty(component, format)
                                         + QStringLiteral(" at ") + frequency;
        return calculator::ResultValue{name, value, FormatResistance};
    };
    QList<calculator::ResultValue> rows;
    // This tests whether the optional is filled, not its value, so a reactance of 0 still gets its
    // row. R and L gives two rows, and R, C and L gives three.
    if (x.capacitive)
        rows << reactanceRow(*x.capacitive, Capacitance, FormatCapacitance, "Xc");
    if (x.inductive)
        rows << reactanceRow(*x.inductive, Inductance, FormatInductance, "XL");
    rows << calculator::ResultValue{QStringLiteral("Impedance Z"), z, FormatResistance};
    return calculator::resultRows(blank, rows);
}
