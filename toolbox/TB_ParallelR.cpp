#include "toolbox/TB_ParallelR.h"

#include "library/Formulas.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace {

const ResistorCombinationForm::Layout parallelLayout{5775, 4335, 4560, 2175, 6000, 1935, 1095, 1575};

constexpr int16_t Bold = -1;

// The row of the small fractions and their plus signs.  A fraction's
// numerator stands 16 pixels above its bar; from row 83 its top ran into the
// main bar at 75.67, so the row sits 3 pixels lower.
constexpr int SumRow = 86;

// One of the small "1 over Rk" fractions of the reciprocal sum.
void printReciprocal(int x, const QString& resistor)
{
    PrintFraction(x, SumRow, 8, QString(), 0, 0, QStringLiteral("1"), resistor, Bold);
}

} // namespace

TB_ParallelR::TB_ParallelR()
    : ResistorCombinationForm(QStringLiteral("TB_ParallelR"), QStringLiteral("Parallel Resistors."), parallelLayout)
{
}

ToolboxOption TB_ParallelR::option(int) const
{
    // Button captions by index: SelectButton(1) to (6) are R1 to R6.
    return {QStringLiteral("Equivalent Value of Parallel Resistors."),
            QStringLiteral("R1 = 15kOhms : R2 = 5.6kOhms : R3 = 2.7kOhms."),
            {QString(), "R1", "R2", "R3", "R4", "R5", "R6"}, {}};
}

// Two forms of the formula: the product over the sum for two resistors, and
// one over the sum of the reciprocals.
void TB_ParallelR::drawFormula(int)
{
    PrintFraction(27, 30, 8, QStringLiteral("Equiv. Resistance"), 0, -1, QStringLiteral("R1 \u00D7 R2"),
                  QStringLiteral("R1 + R2"), Bold);
    PrintText(27, 53, QStringLiteral("or"), 0, 8, Bold, 0);
    PrintText(27, 73, QStringLiteral("Equiv. Resistance = "), 0, 8, Bold, 0);
    const QString gap = QStringLiteral("   ");
    const QString plus = QStringLiteral(" + ");
    PrintText(187, SumRow, plus + gap + plus + gap + QStringLiteral(" +   ..."), 0, 8, Bold, 0);
    // Where the sum's last "+ ..." ends, as printed.
    double sumEnd = 160 + 97;
    if (Picture1 && !Picture1->textLog().isEmpty())
        sumEnd = std::max(sumEnd, Picture1->textLog().constLast().ink.right() + 2);
    printReciprocal(156, QStringLiteral("R1"));
    printReciprocal(190, QStringLiteral("R2"));
    printReciprocal(223, QStringLiteral("R3"));
    // The main bar over the whole sum, its last "+ ..." included, drawn on
    // the picture itself at 1135 twips; the "1" over it stands at its middle.
    const double barLeft = 160;
    if (Picture1) {
        const double barY = 1135.0 / 15;
        Picture1->line(QPointF(barLeft, barY), QPointF(sumEnd, barY), QColor(Qt::black));
    }
    PrintTextCentred((barLeft + sumEnd) / 2, 60, QStringLiteral("1"), 0, 8, Bold);
}

std::optional<double> TB_ParallelR::combine(const QList<double>& values) const
{
    double reciprocals = 0;
    for (double value : values)
        reciprocals += 1 / value;
    if (reciprocals == 0) // no resistor has a value
        return std::nullopt;
    return 1 / reciprocals;
}
