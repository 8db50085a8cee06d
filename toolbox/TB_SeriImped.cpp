/*
 * Supplies the series-circuit part of an impedance calculator: the three component combinations
 * with their texts, the printed formula, the impedance itself and the test for absent inputs. The
 * constructor hands the table to the base class, and the overrides work on the reactances passed
 * to them and on the inherited input values.
 */
#include "toolbox/TB_SeriImped.h"

#include "library/Formulas.h"

#include <QFont>
#include <cmath>

namespace {

const std::array<ImpedanceForm::Combination, 3> SeriesCombinations{{
    {"Impedance Z of R & C.", 47, "", "R\u00B2 + Xc\u00B2",
     {{{67, 93, "Xc = reactance of C at applied frequency"}, {0, 0, nullptr}}},
     "R = 50ohms : C = 0.1\u00B5F : Freq = 20kHz"},
    {"Impedance Z of R & L.", 47, "", "R\u00B2 + XL\u00B2",
     {{{67, 93, "XL = reactance of L at applied frequency"}, {0, 0, nullptr}}},
     "R = 33Ohms : L = 250mH : Freq = 50Hz"},
    {"Impedance Z of RCL.", 33, "", "R\u00B2 + (Xc - XL)\u00B2",
     {{{13, 83, "Xc = reactance of C"}, {13, 97, "XL = reactance of L"}}},
     "R = 25Ohms : C = 30\u00B5F : L = 250mH : Freq = 33Hz"},
}};

} // namespace

TB_SeriImped::TB_SeriImped()
    : ImpedanceForm(QStringLiteral("TB_SeriImped"), QStringLiteral("Series Impedance."), SeriesCombinations, 1455)
{
    TestInputBox->setFont(QFont(QStringLiteral("Comic Sans MS"), 8, QFont::Bold));
}

void TB_SeriImped::printImpedanceFormula(const Combination& combination)
{
    PrintSquareRoot(combination.formulaX, 47, 8, QStringLiteral("Impedance Z"), 0, -1,
                    QString::fromUtf8(combination.expression), -1);
}

// For 33 ohms, 250mH and 50Hz, XL is about 78.5 and Z about 85.2 ohms. Squaring drops the sign of
// the difference, so its order does not matter.
double TB_SeriImped::impedance(const Reactances& x) const
{
    // Z = √((XL − Xc)² + R²), a missing component counting 0.
    return std::hypot(x.inductive.value_or(0) - x.capacitive.value_or(0), Resistance);
}

// A reactance without a value marks a component outside the chosen combination, whose zero input
// is then ignored.
bool TB_SeriImped::blanks(const Reactances& x, double) const
{
    // Every input but R is needed.
    return Frequency == 0 || (x.capacitive && Capacitance == 0) || (x.inductive && Inductance == 0);
}
