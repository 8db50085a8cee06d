#include "toolbox/TB_ParImped.h"

#include "library/Formulas.h"

#include <QFont>
#include <cmath>

namespace {

const std::array<ImpedanceForm::Combination, 3> ParallelCombinations{{
    {"Impedance Z of RC.", 40, "R \u00D7 Xc", "R\u00B2 + Xc\u00B2",
     {{{67, 93, "Xc = reactance of C at applied frequency"}, {0, 0, nullptr}}},
     "R = 5kOhms : C = 100nF : Freq = 100Hz"},
    {"Impedance Z of RL.", 40, "R \u00D7 XL", "R\u00B2 + XL\u00B2",
     {{{67, 93, "XL = reactance of L at applied frequency."}, {0, 0, nullptr}}},
     "R = 500ohms : L = 120mH : Freq = 50Hz"},
    {"Impedance Z of RCL.", 20, "R \u00D7 Xc \u00D7 XL", "Xc\u00B2 \u00D7 XL\u00B2 + R\u00B2(Xc - XL)\u00B2",
     {{{13, 83, "Xc = reactance of C."}, {13, 97, "XL = reactance of L."}}},
     "R = 10kOhms : C = 1nF : L = 5mH : Freq = 15kHz"},
}};

// numerator / divisor, or 0 when the divisor is 0 and the division fails.
double quotientOrZero(double numerator, double divisor)
{
    return divisor == 0 ? 0 : numerator / divisor;
}

} // namespace

TB_ParImped::TB_ParImped()
    : ImpedanceForm(QStringLiteral("TB_ParImped"), QStringLiteral("Parallel Impedance."), ParallelCombinations,
                    1095)
{
    TestInputBox->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
}

void TB_ParImped::printImpedanceFormula(const Combination& combination)
{
    PrintFractionOverRoot(combination.formulaX, 47, 8, QStringLiteral("Impedance Z"), 0, -1,
                          QString::fromUtf8(combination.numerator), QString::fromUtf8(combination.expression), -1);
}

double TB_ParImped::impedance(const Reactances& x) const
{
    const double r = Resistance;
    if (x.capacitive && x.inductive) {
        // Z = Xc × R × XL / √(Xc² × XL² + (Xc − XL)² × R²)
        const double xc = *x.capacitive, xl = *x.inductive;
        return quotientOrZero(xc * r * xl, std::hypot(xc * xl, (xc - xl) * r));
    }
    // Z = X × R / √(X² + R²)
    const double reactance = x.capacitive.value_or(x.inductive.value_or(0));
    return quotientOrZero(reactance * r, std::hypot(reactance, r));
}

bool TB_ParImped::blanks(const Reactances& x, double z) const
{
    // A value worked out as 0 (a reactance that could not be, or Z with R
    // not yet entered) leaves every result empty.
    return z == 0 || x.capacitive == 0.0 || x.inductive == 0.0;
}
