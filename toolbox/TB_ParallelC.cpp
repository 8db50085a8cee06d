#include "toolbox/TB_ParallelC.h"

#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "toolbox/CalculatorLayout.h"

TB_ParallelC::TB_ParallelC()
    : CapacitorCombinationForm(QStringLiteral("TB_ParallelC"), QStringLiteral("Parallel Capacitors."))
{
}

ToolboxOption TB_ParallelC::option(int) const
{
    // Button captions by index: SelectButton(1) to (6) are C1 to C6.
    return {QStringLiteral("Equivalent Value of Parallel Capacitors."),
            QStringLiteral("C1 = 2.5\u00B5F : C2 = 10\u00B5F : C3 = 4.7\u00B5F"),
            {QString(), "C1", "C2", "C3", "C4", "C5", "C6"}, {}};
}

void TB_ParallelC::drawFormula(int)
{
    PrintText(20, 60, QStringLiteral("Total Capacitance = C1 + C2 + C3 ..."), 0, 8, int16_t(-1), 0);
}

// The sum of the capacitances; with none entered the sum is 0.
ToolboxResult TB_ParallelC::combine(const QList<double>& entered) const
{
    double sum = 0;
    for (double value : entered)
        sum += value;
    return {equivalentCapacitanceName(), calculator::resultText(sum, FormatCapacitance)};
}
