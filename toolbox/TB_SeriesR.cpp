/*
 * Adds up the entered resistors to give their series equivalent, and supplies the texts, formula
 * and control layout that the shared resistor form needs.
 */
#include "toolbox/TB_SeriesR.h"

#include "library/TextPrinting.h"

namespace {

const ResistorCombinationForm::Layout seriesLayout{5655, 4215, 4440, 2055, 5880, 2055, 1215, 1455};

} // namespace

TB_SeriesR::TB_SeriesR()
    : ResistorCombinationForm(QStringLiteral("TB_SeriesR"), QStringLiteral("Series Resistors."), seriesLayout)
{
}

ToolboxOption TB_SeriesR::option(int) const
{
    // Button captions by index: SelectButton(1) to (6) are R1 to R6.
    return {QStringLiteral("Equivalent Value of Series Resistors."), QStringLiteral("R1 = 10k : R2 = 1.5k : R3 = 4.7k."),
            {QString(), "R1", "R2", "R3", "R4", "R5", "R6"}, {}};
}

void TB_SeriesR::drawFormula(int)
{
    PrintText(33, 53, QStringLiteral("Total Resistance = R1 + R2 + R3   ..."), 0, 8, int16_t(-1), 0);
}

// 10k, 1.5k and 4.7k give 16.2k. The optional is filled even for an empty list, which gives 0 and
// not "no value".
std::optional<double> TB_SeriesR::combine(const QList<double>& values) const
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum;
}
