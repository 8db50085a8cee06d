#include "toolbox/TB_SeriesCap.h"

#include "library/Formulas.h"
#include "library/SingleSteps.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/PictureBox.h"
#include "toolbox/CalculatorLayout.h"

namespace {

constexpr int16_t Bold = -1;

// The main bar over the sum of reciprocals, on the picture at 1135 twips.
constexpr double MainBarY = 1135.0 / 15;
constexpr double MainBarLeft = 170;
constexpr double MainBarLength = 1445.0 / 15;

// The row of the small fractions and their plus signs: row 83, or as far
// below it as keeps their numerators clear of the main bar.
int16_t sumRow()
{
    return FractionRowBelowBar(83, MainBarY, 8).value_or(int16_t(83));
}

// One of the small "1 over Ck" fractions of the reciprocal sum.
void printReciprocal(int x, int16_t row, const QString& capacitor)
{
    PrintFraction(x, row, 8, QString(), 0, 0, QStringLiteral("1"), capacitor, Bold);
}

} // namespace

TB_SeriesCap::TB_SeriesCap()
    : CapacitorCombinationForm(QStringLiteral("TB_SeriesCap"), QStringLiteral("Series Capacitors."))
{
}

ToolboxOption TB_SeriesCap::option(int) const
{
    // Button captions by index: SelectButton(1) to (6) are C1 to C6.
    return {QStringLiteral("Equivalent Value of Series Capacitors."),
            QStringLiteral("C1 = 47nF : C2 = 5.6\u00B5F : C3 = .001\u00B5F"),
            {QString(), "C1", "C2", "C3", "C4", "C5", "C6"}, {}};
}

// Two forms of the formula: the product over the sum for two capacitors, and
// one over the sum of the reciprocals.
void TB_SeriesCap::drawFormula(int)
{
    PrintFraction(27, 30, 8, QStringLiteral("Equiv. Capacitance"), 0, -1, QStringLiteral("C1 \u00D7 C2"),
                  QStringLiteral("C1 + C2"), Bold);
    PrintText(27, 53, QStringLiteral("or"), 0, 8, Bold, 0);
    PrintText(27, 73, QStringLiteral("Equiv. Capacitance = "), 0, 8, Bold, 0);
    PrintText(209, 60, QStringLiteral("1"), 0, 8, Bold, 0);
    if (Picture1)
        Picture1->line(QPointF(MainBarLeft, MainBarY), QPointF(MainBarLeft + MainBarLength, MainBarY),
                       QColor(Qt::black));
    const int16_t row = sumRow();
    const QString gap(5, QLatin1Char(' '));
    PrintText(200, row, QStringLiteral("+") + gap + QStringLiteral("+") + gap + QStringLiteral(" +    ..."), 0, 8,
              Bold, 0);
    printReciprocal(170, row, QStringLiteral("C1"));
    printReciprocal(203, row, QStringLiteral("C2"));
    printReciprocal(237, row, QStringLiteral("C3"));
}

// One over the sum of the reciprocals.  With no capacitor entered among
// those shown there is nothing to combine: the result's name stays and its
// value is empty, so no result of capacitors left out stays on show.
ToolboxResult TB_SeriesCap::combine(const QList<double>& entered) const
{
    const Label* name = Resultsbox(0);
    if (entered.isEmpty())
        return {name ? name->caption() : QString(), QString()};
    double reciprocals = 0;
    for (double value : entered)
        reciprocals += 1 / value;
    // Only capacitors too large to hold leave the sum at 0: their series
    // value is beyond any range.
    if (reciprocals == 0)
        return {equivalentCapacitanceName(), outOfRangeText()};
    return {equivalentCapacitanceName(), calculator::resultText(1 / reciprocals, FormatCapacitance)};
}
