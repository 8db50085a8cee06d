#include "toolbox/OpAmp.h"

#include "library/UnitFormat.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/FigureText.h"

namespace opamp {

QString invertedOutputText(double sum)
{
    // A negative sum (a negative input voltage) gives a positive output.
    if (sum < 0)
        return calculator::resultText(-sum, FormatVoltage);
    const auto text = calculator::formatted(sum, FormatVoltage);
    return text ? QStringLiteral("-") + *text : calculator::resultText(sum, FormatVoltage);
}

void drawInvertedOutputNote()
{
    figure::plainLines({{67, 93, "Negative sign indicates phase inverted output."}});
}

} // namespace opamp
