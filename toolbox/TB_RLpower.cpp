/*
 * Describes an inductive series circuit to SeriesPowerForm, which does the work: the constant
 * carries the texts and the reactance function, and the constructor only passes it on with the
 * form's name and title.
 */
#include "toolbox/TB_RLpower.h"

#include "toolbox/Reactance.h"

namespace {

std::optional<double> inductiveReactance(double hertz, double henries)
{
    return reactance::inductive(hertz, henries);
}

const SeriesPowerForm::Circuit RlCircuit{
    "Inductance L",
    &valueKinds::Inductance,
    inductiveReactance,
    "(VL\u00B2 + VR\u00B2)",
    27,
    "R and L",
    8,
    "Freq = 5kHz : L = 250mH : R = 1kOhms : Irms = 20mA",
    "Freq = 1.5kHz : L = 100mH : R = 1kOhms : Irms = 20mA",
    true,
};

} // namespace

TB_RLpower::TB_RLpower()
    : SeriesPowerForm(QStringLiteral("TB_RLpower"), QStringLiteral("Power Factors in RL Circuit."), RlCircuit)
{
}
